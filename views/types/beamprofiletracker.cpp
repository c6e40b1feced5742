#include "views/types/beamprofiletracker.h"

#include "document/frames/sampleblock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Samples searched a block at a time.
constexpr int peakBlock = 128;

// The first sample of the largest magnitude (a tie goes to the earlier
// sample, a beam of zeros to sample 0). Each block's largest and smallest
// value come from a loop without branches that a compiler runs in 16-bit
// vector lanes, and their magnitudes are compared in 32 bits, where -32768
// has one; only the block where the largest magnitude first appears is
// searched for its sample.
int peakSample(const qint16 *beam, int count)
{
    qint32 best = -1;
    int from = 0;
    for (int start = 0; start < count; start += peakBlock) {
        const int end = std::min(start + peakBlock, count);
        qint16 high = std::numeric_limits<qint16>::min();
        qint16 low = std::numeric_limits<qint16>::max();
        for (int i = start; i < end; ++i) {
            high = std::max(high, beam[i]);
            low = std::min(low, beam[i]);
        }
        const qint32 largest = std::max(qint32(high), -qint32(low));
        if (largest > best) {
            best = largest;
            from = start;
        }
    }
    while (qint32(beam[from]) != best && qint32(beam[from]) != -best)
        ++from;
    return from;
}

} // namespace

void BeamProfileTracker::setDepthScale(double scale)
{
    m_depthScale = std::isfinite(scale) && scale > 0.0 ? scale : 0.0;
}

QVector<std::optional<std::array<quint32, 4>>> BeamProfileTracker::profileOf(const SampleBlock &frame, int beams,
                                                                             int samples, int generation)
{
    if (beams <= 0 || samples <= 0 || qint64(beams) * samples > qint64(frame.count()))
        return QVector<std::optional<std::array<quint32, 4>>>();
    QVector<std::optional<std::array<quint32, 4>>> records(beams);
    if (m_countedGeneration != generation || m_lowest.size() != beams || m_countedDepthScale != m_depthScale) {
        m_lowest.fill(std::numeric_limits<qint32>::max(), beams);
        m_highest.fill(0, beams);
        m_sums.fill(0.0, beams);
        m_framesCounted = 0;
        m_countedPlace.reset();
        m_countedGeneration = generation;
        m_countedDepthScale = m_depthScale;
    }
    const QPoint place(frame.scanPosition(), frame.indexPosition());
    const bool counts = m_countedPlace != place;
    if (counts) {
        m_countedPlace = place;
        ++m_framesCounted;
    }
    const qint16 *all = frame.samples();
    for (int b = 0; b < beams; ++b) {
        const qint16 *beam = all + qint64(b) * samples;
        const int at = peakSample(beam, samples);
        const qint32 peak =
            m_depthScale > 0.0 ? qint32((at + 0.5) / samples * m_depthScale) : std::abs(qint32(beam[at]));
        if (counts) {
            m_lowest[b] = std::min(m_lowest[b], peak);
            m_highest[b] = std::max(m_highest[b], peak);
            m_sums[b] += peak;
        }
        const double mean = m_framesCounted > 0 ? m_sums[b] / m_framesCounted : 0.0;
        records[b] =
            std::array<quint32, 4>{{quint32(m_lowest[b]), quint32(m_highest[b]), quint32(mean + 0.5), quint32(peak)}};
    }
    return records;
}
