#pragma once

// The full matrix of a linear array in contact with a homogeneous part that
// holds point scatterers, simulated with straight rays and the test's own
// times: every pair's A-scan holds a Gaussian-windowed burst per scatterer
// at the round-trip time from its transmitter to the scatterer and back to
// its receiver.

#include "compute/tfm/reconstructframe.h"
#include "config/tfm/tfmelementset.h"
#include "config/tfm/tfmpairrecord.h"

#include <QPointF>
#include <QVector>

#include <memory>
#include <vector>

class TfmDelayModel;

namespace tfm_test {

struct Scatterer
{
    QPointF position; // (x, z) in mm
    double amplitude = 1.0;
};

class SimulatedFmc
{
public:
    // Longitudinal waves in steel, mm/µs.
    static constexpr double velocity = 5.9;
    // Samples per µs.
    static constexpr double samplingFrequency = 50.0;
    // The burst's carrier, MHz, and the standard deviation of its Gaussian
    // window, µs: about two cycles at half height.
    static constexpr double burstFrequency = 5.0;
    static constexpr double burstWidth = 0.2;
    // The recorded peak of a scatterer of amplitude 1.
    static constexpr double fullScale = 8000.0;

    // Elements at the pitch (mm) along x, centred on x = 0 on the surface
    // z = 0, every one active and pairing with every one.
    SimulatedFmc(int elementCount, int sampleCount, double pitch);
    SimulatedFmc(const SimulatedFmc &) = delete;
    SimulatedFmc &operator=(const SimulatedFmc &) = delete;
    ~SimulatedFmc();

    const TfmElementSet &elements() const { return m_elements; }
    const TfmPairGroups &pairs() const { return m_pairs; }
    int pairCount() const;
    int sampleCount() const { return m_sampleCount; }

    // µs from the pair's transmitter to the point and back to its receiver.
    static double echoTime(const TfmPairRecord &pair, const QPointF &point);
    // The recorded A-scan value at a time (µs) after a burst's arrival.
    static double burst(double time);

    // A row per pair in the pairs' order. Sample k of transmitter g's A-scans
    // lies at (k + windowOpenings[g]) / samplingFrequency when openings are
    // given, one per transmitter.
    FrameSamples record(const std::vector<Scatterer> &scatterers, const QVector<int> &windowOpenings = {}) const;
    // The product's direct contact model of longitudinal waves at the
    // simulation's velocity and sample scale, reading these elements.
    std::unique_ptr<TfmDelayModel> directModel() const;

private:
    TfmElementSet m_elements;
    TfmPairGroups m_pairs;
    int m_sampleCount;
};

} // namespace tfm_test
