#pragma once

#include "config/processing/generaldgsdiagram.h"
#include "config/processing/sampleaxis.h" // base class

#include <memory>

class ProbeConfig;
class ProcessingConfigGroup;

// The sample axis of the DGS node and of its curves, and the one reader of
// everything a DGS computation needs: the scan's gains and velocity, the
// probes' frequency and near fields, the part's coefficient and the scan's
// DGS settings. Each read takes the global lock; each throws HException
// code 3 when the node lies under no scan.
class DgsEvaluator : public SampleAxis
{
public:
    explicit DgsEvaluator(hmi::param::Param *node);
    ~DgsEvaluator() override;

    // The curve settings: the tolerances, the split switch, the straight
    // line switch and the sub-curve count of the DGS settings.
    double channelFactor(int channel) const override;
    bool stepsEnabled() const override;
    bool linearFit() const override;
    int channelCount() const override;

    double scanGain() const;
    // The gain with the curve: stored as the applied gain, as the scan's
    // gain (unless another transaction holds it, or it is equal) and as its
    // reference gain, with the reference gain kept out of the DGS mode's
    // sources meanwhile.
    void setScanGain(double gain);
    // Whether the scan's gain member takes the gain: within its range.
    bool acceptsScanGain(double gain) const;
    double referenceGain() const;
    double appliedGain() const;
    double velocity() const;
    // The transmitting probe's frequency; -1 without a probe.
    double frequency() const;
    // The transmitting and the receiving probe's near field; 0 without one.
    double probeNearField() const;
    double receiverNearField() const;
    double partCoefficient() const;
    ProcessingConfigGroup *group() const;

    // The position of a sample index, kept as the current distance.
    double setCurrentIndex(int index);
    double currentDistance() const { return m_currentDistance; }

    // The receiving probe's own diagram, or the general one scaled to the
    // effective transducer size and the receiving probe's near field.
    DgsDiagram buildDiagram();

    // The DGS settings of the scan that holds the node; the caller holds
    // the lock.
    static ProcessingConfigGroup *groupOf(hmi::param::Param *node);

private:
    ProbeConfig *probe(const char *referenceKey) const;
    double scanNumber(const char *key) const;

    double m_currentDistance = 0.0;
    std::unique_ptr<GeneralDgsDiagramCache> m_diagramCache;
};
