#include "views/types/beamprofiletracker.h"

#include "document/frames/sampleblock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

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
        qint32 peak = 0;
        int at = 0;
        for (int i = 0; i < samples; ++i) {
            const qint32 magnitude = std::abs(qint32(beam[i]));
            if (magnitude > peak) {
                peak = magnitude;
                at = i;
            }
        }
        if (m_depthScale > 0.0)
            peak = qint32((at + 0.5) / samples * m_depthScale);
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
