#pragma once

#include "document/stages/gridstage.h" // base class

#include <vector>

// Places value lines (one value per position across the index axis, as the
// gate-line stage gives them) into a grid for top and C-scan views: the row
// follows the line's scan position, the first column its index position,
// and where lines overlap the stronger value stays (with mergeByIndex, the
// earliest gate-B detection). The grid, maxRow + 1 rows of rowWidth cells
// holding kNoData until written, goes on as one list; rows already passed
// on are copied before they change again. A line whose row lies outside
// the grid is counted, not written; columns outside a row are never
// written. Settings that give no finite cell, or a grid larger than the
// memory the system has available, build no grid, with one log line.
class CScanStage : public GridStage
{
    Q_OBJECT

public:
    // A cell that no line has written.
    static constexpr qint16 kNoData = 0x7ff3;
    // Values above it are codes, not amplitudes.
    static constexpr qint16 kHighestAmplitude = 0x7ff0;
    // Rounding of a position to its row, index cell and column (the
    // constants of the cell formulas): each position goes to the nearest.
    static constexpr double kRowRounding = 0.5;
    static constexpr double kIndexRounding = 0.5;
    static constexpr double kColumnRounding = 0.5;
    // What one cell of the grid may hold at most: the sample, its source
    // index and pair, and its two gate indices.
    static constexpr quint64 kBytesPerCell = 2 + 4 + 8 + 4 + 4;

    using GridStage::GridStage;

    int outputKind() const override;
    const char *outputSignal() const override;
    void setSettings(const StageSettings &settings) override;
    void clearBuffer() override;

    // From this many inputs on the grid goes on after every input.
    void setRefreshFrom(qint32 count) { m_refreshFrom = count; }
    qint32 lastCount() const { return m_lastCount; }
    // Inputs since the buffer was cleared whose row lies outside the grid.
    qint32 outsideCount() const { return m_outsideCount; }

public slots:
    void slotBlock(const SampleBlock &block) override;

private:
    // Builds the blank grid; false (logged once) when the settings give
    // none.
    bool buildGrid();
    // The refusal of a grid, logged once for the settings.
    void refuse(const QString &why);
    void place(const SampleBlock &line);

    qint32 m_lastCount = 0;
    qint32 m_refreshFrom = 0;
    qint32 m_outsideCount = 0;
    bool m_refused = false;
    // The grid before the last clear, whose rows buildGrid may reuse.
    QList<SampleBlock> m_spareRows;
    // Which rows of the grid, and of the one before the last clear, a line
    // wrote.
    std::vector<bool> m_written;
    std::vector<bool> m_spareWritten;
};
