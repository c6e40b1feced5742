#include "document/stages/cscanstage.h"

#include "document/live/instrumentunits.h"

#include "support/availablememory.h"
#include "support/logging.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cscanstage {

constexpr quint64 kMegabyte = 1024 * 1024;

bool isUsableDivisor(double value)
{
    return std::isfinite(value) && value != 0.0;
}

// The whole number a rounded position gives, if it is one a cell can have.
bool isCellNumber(double value)
{
    return std::isfinite(value) && std::fabs(value) < double(std::numeric_limits<qint32>::max());
}

} // namespace cscanstage

int CScanStage::outputKind() const
{
    return BlockListOutput;
}

const char *CScanStage::outputSignal() const
{
    return SIGNAL(signalBlockListReady(QList<SampleBlock>));
}

void CScanStage::setSettings(const StageSettings &settings)
{
    GridStage::setSettings(settings);
    m_refused = false;
}

void CScanStage::clearBuffer()
{
    m_spareRows.swap(m_buffer);
    m_spareWritten.swap(m_written);
    m_written.clear();
    GridStage::clearBuffer();
    m_lastCount = 0;
    m_outsideCount = 0;
}

void CScanStage::refuse(const QString &why)
{
    if (!m_refused)
        logWarning(tr("The C-scan grid is not built: %1.").arg(why));
    m_refused = true;
}

bool CScanStage::buildGrid()
{
    using namespace cscanstage;
    const GridSettings &s = gridSettings();
    if (m_refused || !(s.rowWidth >= 1.0))
        return false;
    if (s.maxRow < 0 || !std::isfinite(s.scanStart) || !std::isfinite(s.indexStart) || !isUsableDivisor(s.scanStep)
        || !isUsableDivisor(s.indexStep) || !isUsableDivisor(s.indexOffsetA + s.indexOffsetB)
        || (s.wrapScan && !isUsableDivisor(s.wrapLength)) || s.rowWidth >= double(std::numeric_limits<qint32>::max())) {
        refuse(tr("its scan step %1, index step %2, index offsets %3 and %4, row width %5 or last row %6 give no "
                  "finite cell")
                   .arg(s.scanStep)
                   .arg(s.indexStep)
                   .arg(s.indexOffsetA)
                   .arg(s.indexOffsetB)
                   .arg(s.rowWidth)
                   .arg(s.maxRow));
        return false;
    }
    const quint64 width = quint64(s.rowWidth);
    const quint64 rows = quint64(s.maxRow) + 1;
    // In floating point: the product of two settings may pass 64 bits.
    const double bytes = double(rows) * (double(width) * kBytesPerCell + sizeof(SampleBlock));
    const std::optional<quint64> available = availableMemoryBytes();
    if (available && bytes > double(*available)) {
        refuse(tr("%1 rows of %2 cells need %3 MB, more than the %4 MB the system has available")
                   .arg(rows)
                   .arg(width)
                   .arg(bytes / double(kMegabyte), 0, 'f', 0)
                   .arg(*available / kMegabyte));
        return false;
    }
    // Rows of the last grid that no reader holds any more are filled anew
    // rather than allocated again, and those that no line wrote are blank
    // already. The last grid's list itself is kept when no reader holds it
    // and it has the rows.
    QList<SampleBlock> spare;
    spare.swap(m_spareRows);
    std::vector<bool> written;
    written.swap(m_spareWritten);
    m_written.assign(rows, false);
    if (quint64(spare.size()) == rows && spare.isDetached()) {
        m_buffer.swap(spare);
    } else {
        m_buffer.reserve(int(rows));
        for (quint64 r = 0; r < rows; ++r)
            m_buffer.append(r < quint64(spare.size()) ? spare.at(int(r)) : SampleBlock());
        // The rows are held by the new list alone, so that they can be
        // refilled.
        spare.clear();
    }
    for (quint64 r = 0; r < rows; ++r) {
        SampleBlock &row = m_buffer[int(r)];
        const bool blank =
            !row.isNull() && r < written.size() && !written[r] && !row.isShared() && row.count() == width;
        if (blank)
            continue;
        if (!row.refill(quint32(width), kNoData, 0, 0))
            row = SampleBlock::owning(quint32(width), kNoData, 0, 0);
        // Tables of zeros, each written once.
        row.mutableSourceIndices();
        row.mutableGateAIndices();
        row.mutableGateBIndices();
    }
    return true;
}

void CScanStage::slotBlock(const SampleBlock &block)
{
    if (m_buffer.isEmpty() && !buildGrid())
        return;
    if (block.count() > 0)
        place(block);
    ++m_inputCount;
    m_lastCount = m_inputCount;
    const GridSettings &s = gridSettings();
    if (m_inputCount >= m_refreshFrom) {
        flush();
    } else if (s.maxRow == 0 || m_inputCount % s.maxRow == 0) {
        emit signalProgress(m_inputCount);
        if (s.active)
            flush();
    }
}

void CScanStage::place(const SampleBlock &line)
{
    using namespace cscanstage;
    const GridSettings &s = gridSettings();
    double p = line.scanPosition() / InstrumentUnits::kPositionUnitFactor;
    if (s.wrapScan)
        p = std::fmod(p, s.wrapLength);
    const double row = std::ceil((p - s.scanStart) / s.scanStep + kRowRounding) - 1;
    // A row before the first or after the last is no row of the grid.
    if (!isCellNumber(row) || row < 0 || row > s.maxRow) {
        ++m_outsideCount;
        return;
    }
    const double q = line.indexPosition() / InstrumentUnits::kPositionUnitFactor;
    const double cell = std::trunc(std::ceil((q - s.indexStart) / s.indexStep - kIndexRounding));
    const double first =
        std::trunc(std::ceil(cell * s.indexStep / (s.indexOffsetA + s.indexOffsetB) * s.rowWidth - kColumnRounding));
    if (!isCellNumber(first))
        return;
    const qint64 c0 = qint64(first);
    const qint32 r = qint32(row);
    SampleBlock &target = m_buffer[r];
    const bool blank = !m_written[size_t(r)];
    m_written[size_t(r)] = true;
    const qint64 width = target.count();
    const qint64 n = line.count();
    // Columns below 0 are skipped, not written before the row.
    const qint64 from = std::max<qint64>(0, -c0);
    const qint64 to = std::min(n, width - c0);
    if (from >= to)
        return;
    // Written in place: a row that a reader still holds is copied first.
    // The line's tables are read through plain pointers and sizes, which
    // the writes to the row's tables cannot change.
    const QVector<qint32> &inSources = line.sourceIndices();
    const QVector<qint32> &inGateA = line.gateAIndices();
    const QVector<qint32> &inGateB = line.gateBIndices();
    const QVector<QPair<qint32, qint32>> &inPairs = line.sourcePairs();
    const qint64 sourceCount = inSources.size();
    const qint64 gateACount = inGateA.size();
    const qint64 gateBCount = inGateB.size();
    const qint64 pairCount = inPairs.size();
    const qint32 *fromSources = inSources.constData();
    const qint32 *fromGateA = inGateA.constData();
    const qint32 *fromGateB = inGateB.constData();
    const QPair<qint32, qint32> *fromPairs = inPairs.constData();
    qint16 *cells = target.mutableSamples();
    // A table the line does not give is not touched.
    qint32 *sources = sourceCount > from ? target.mutableSourceIndices() : nullptr;
    qint32 *gateA = gateACount > from ? target.mutableGateAIndices() : nullptr;
    qint32 *gateB = target.mutableGateBIndices();
    QPair<qint32, qint32> *pairs = target.mutableSourcePairs();
    const bool merge = s.mergeByIndex;
    const qint16 *values = line.samples();
    if (blank) {
        // A row that no line wrote holds kNoData and zeros: every value is
        // taken (but codes, unless merged), one table at a time.
        const auto takes = [&](qint64 u) { return merge || values[u] <= kHighestAmplitude; };
        for (qint64 u = from; u < to; ++u)
            cells[c0 + u] = takes(u) ? values[u] : kNoData;
        for (qint64 u = from; u < to; ++u) {
            if (takes(u))
                pairs[c0 + u] = u < pairCount ? fromPairs[u] : qMakePair(r, qint32(c0 + u));
        }
        const auto copyTable = [&](qint32 *table, const qint32 *source, qint64 count) {
            for (qint64 u = from; u < std::min(to, count); ++u) {
                if (takes(u))
                    table[c0 + u] = source[u];
            }
        };
        copyTable(sources, fromSources, sourceCount);
        copyTable(gateA, fromGateA, gateACount);
        copyTable(gateB, fromGateB, gateBCount);
        return;
    }
    for (qint64 u = from; u < to; ++u) {
        const qint64 c = c0 + u;
        const qint16 value = values[u];
        const qint16 current = cells[c];
        if (!merge) {
            if (value > kHighestAmplitude)
                continue;
            if (current != kNoData && GateSearch::magnitude(value) <= GateSearch::magnitude(current))
                continue;
        } else if (current != kNoData) {
            // The earliest positive gate-B detection stays; 0 (or none) is
            // no detection.
            const qint32 x = u < gateBCount ? fromGateB[u] : 0;
            const qint32 y = gateB[c];
            if (!(x > 0 && (y <= 0 || x < y)))
                continue;
        }
        cells[c] = value;
        pairs[c] = u < pairCount ? fromPairs[u] : qMakePair(r, qint32(c));
        if (u < sourceCount)
            sources[c] = fromSources[u];
        if (u < gateACount)
            gateA[c] = fromGateA[u];
        if (u < gateBCount)
            gateB[c] = fromGateB[u];
    }
}
