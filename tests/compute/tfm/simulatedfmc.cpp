/*
 * Simulates the recording of a linear array in contact with the part, one row of 16-bit samples
 * per transmit-receive pair. The constructor lays out the elements and builds their pairs once;
 * recording then adds, for each pair and scatterer, a burst centred on the echo's two-way time.
 * The delay model it hands out uses the same elements, velocity and sampling frequency, so its
 * delays point at the centres of those bursts.
 */
#include "simulatedfmc.h"

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/pathlegs.h"
#include "config/tfm/transmitreceivepairs.h"

#include <algorithm>
#include <cmath>

namespace tfm_test {

namespace {

constexpr double kSimulatedFmcPi = 3.14159265358979323846;

// Centred on x = 0 at z = 0: four elements 0.6 apart lie at -0.9, -0.3, 0.3 and 0.9. Every element
// is active.
TfmElementSet linearArray(int count, double pitch)
{
    QVector<TfmElement> elements;
    for (int i = 0; i < count; ++i) {
        const QPointF position((i - (count - 1) / 2.0) * pitch, 0.0);
        elements.append(TfmElement{position, position + QPointF(pitch / 2.0, 0.0), i, i});
    }
    return TfmElementSet(elements, TfmElementSet::ActiveSet().set());
}

double distanceBetween(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

// The pairs are built from m_elements, which therefore has to be declared before m_pairs.
SimulatedFmc::SimulatedFmc(int elementCount, int sampleCount, double pitch)
    : m_elements(linearArray(elementCount, pitch))
    , m_pairs(buildTransmitReceivePairs(m_elements))
    , m_sampleCount(sampleCount)
{
}

SimulatedFmc::~SimulatedFmc() = default;

int SimulatedFmc::pairCount() const
{
    int count = 0;
    for (const TfmPairGroup &group : m_pairs)
        count += int(group.size());
    return count;
}

double SimulatedFmc::echoTime(const TfmPairRecord &pair, const QPointF &point)
{
    return (distanceBetween(pair.transmitter.position, point) + distanceBetween(point, pair.receiver.position))
        / velocity;
}

// Symmetric about time 0, where it peaks at fullScale.
double SimulatedFmc::burst(double time)
{
    const double window = std::exp(-0.5 * (time / burstWidth) * (time / burstWidth));
    return fullScale * window * std::cos(2.0 * kSimulatedFmcPi * burstFrequency * time);
}

FrameSamples SimulatedFmc::record(const std::vector<Scatterer> &scatterers, const QVector<int> &windowOpenings) const
{
    FrameSamples frame = FrameSamples::Zero(pairCount(), m_sampleCount);
    // Beyond six widths the window is below 2e-8 of its peak.
    const int reach = int(std::ceil(6.0 * burstWidth * samplingFrequency));
    for (std::size_t g = 0; g < m_pairs.size(); ++g) {
        // Openings are taken by group number, in samples; an empty list means that every window
        // opens at the pulse.
        const double opening = windowOpenings.isEmpty() ? 0.0 : windowOpenings.at(int(g));
        for (const TfmPairRecord &pair : m_pairs[g]) {
            std::vector<double> trace(std::size_t(m_sampleCount), 0.0);
            for (const Scatterer &scatterer : scatterers) {
                // Kept fractional, so that the burst is sampled at its true phase and not shifted
                // to a whole sample.
                const double arrival = echoTime(pair, scatterer.position) * samplingFrequency - opening;
                // An echo wholly outside the window leaves from greater than to and adds nothing;
                // one across an edge is cut there.
                const int from = std::max(0, int(std::floor(arrival)) - reach);
                const int to = std::min(m_sampleCount - 1, int(std::ceil(arrival)) + reach);
                for (int k = from; k <= to; ++k)
                    trace[std::size_t(k)] += scatterer.amplitude * burst((k - arrival) / samplingFrequency);
            }
            // Echoes are summed in double precision and rounded once. The clamp comes first, so
            // that overlapping echoes saturate instead of overflowing the 16-bit sample.
            for (int k = 0; k < m_sampleCount; ++k)
                frame(pair.pairIndex, k) = qint16(std::lround(std::clamp(trace[std::size_t(k)], -32768.0, 32767.0)));
        }
    }
    return frame;
}

std::unique_ptr<TfmDelayModel> SimulatedFmc::directModel() const
{
    // These delays count from the pulse. For a recording made with window openings, the openings
    // still have to be subtracted.
    return makeDelayModel(false, PathLegs({velocity, velocity}), 0.0, 0.0, 0.0, samplingFrequency, &m_elements);
}

} // namespace tfm_test
