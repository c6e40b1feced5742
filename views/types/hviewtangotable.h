#pragma once

#include "document/stages/gridstage.h" // base class

// The image stage of the beam top views: it gathers the bands of the frames
// of a whole file into the table of the picture, one line a scan position
// (the frames k, k + F, k + 2F, ... of the file's lines of F positions,
// maxRow, share line k mod F), each line rowWidth values across the index
// side. The band of a frame of line l starts at row l x indexStep /
// (indexOffsetB + indexOffsetA) x rowWidth while `active` (the index
// position over the scan's span and the beams' extent), else at row l x the
// band's rows (one row a beam of a line, as an export tabulates them); later
// lines lie over earlier ones and rows beyond a line are dropped. A line
// takes the scan position of its first frame and, from bands that carry
// them, the source indexes of their rows (-1 where no such band lies).
// After each frame it tells signalProgress the frames gathered, and with the
// capacity's last frame it hands the table on as one list. Each line also
// goes to signalLineComplete, in the lines' order, as soon as no later frame
// of the capacity lies on it, so that a reader may write the table while it
// is gathered. A table of more than maxValues values is not made: its list
// is empty, and no line goes.
class HViewTangoTable : public GridStage
{
    Q_OBJECT

public:
    static constexpr qint64 maxValues = qint64(1) << 28;

    using GridStage::GridStage;

    int outputKind() const override;
    const char *outputSignal() const override;
    // The row at which a band of line l starts, 0 when the settings place
    // none; the caller's rows are the band's.
    static qint64 bandStart(const GridSettings &settings, qint64 line, int rows);
    // The lines and the values of each line of the settings' table; false
    // when it would hold more than maxValues values.
    static bool tableSize(const GridSettings &settings, qint64 &lines, quint32 &values);

    // Also starts handing lines on anew.
    void clearBuffer() override;

signals:
    void signalLineComplete(const SampleBlock &line);

public slots:
    void slotBlock(const SampleBlock &block) override;

private:
    // The lines of the table, all without data; false when it is too large.
    bool makeLines();
    // The lines after the last one handed on whose last frame has come.
    void handOnCompleteLines(qint64 frame);

    int m_completeLines = 0;
};
