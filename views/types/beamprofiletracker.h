#pragma once

#include <QPoint>
#include <QVector>

#include <array>
#include <optional>

class SampleBlock;

// The profile of a frame's beams for the four profile lines: each beam's
// peak in the current frame, and its lowest, highest and mean peak over the
// frames counted since the last layout. A peak is the beam's largest
// magnitude, or, with a depth scale, where it lies: sample i of n as
// (i + 0.5) / n of the scale. The same frame drawn again is not counted
// again; a new layout generation, or another depth scale, starts the count
// anew. Render thread, under the view lock.
class BeamProfileTracker
{
public:
    // 0 profiles the levels; a scale above 0 the depths.
    void setDepthScale(double scale);
    double depthScale() const { return m_depthScale; }

    // One record a beam in the order of the trend curves: lowest, highest,
    // mean and current peak. Empty when the frame holds fewer samples than
    // the beams by the samples.
    QVector<std::optional<std::array<quint32, 4>>> profileOf(const SampleBlock &frame, int beams, int samples,
                                                             int generation);

private:
    QVector<qint32> m_lowest;
    QVector<qint32> m_highest;
    QVector<double> m_sums;
    int m_framesCounted = 0;
    std::optional<QPoint> m_countedPlace;
    int m_countedGeneration = -1;
    double m_depthScale = 0.0;
    double m_countedDepthScale = 0.0;
};
