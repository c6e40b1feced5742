#pragma once

#include "config/processing/sampleaxis.h"

class ScanConfigMemberAlpha;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// The sample axis of the DAC nodes: it answers the curve settings from the
// scan's DAC group (interpolation, tolerances, split into gain steps,
// straight-line fit, number of sub-curves), each read under the lock.
class DacSource : public SampleAxis
{
public:
    explicit DacSource(hmi::param::Param *node);
    ~DacSource() override;

    bool interpolationEnabled() const override;
    // The tolerance of entry i of the group's list; an index outside the
    // list throws the tree's exception.
    double channelFactor(int channel) const override;
    bool stepsEnabled() const override;
    bool linearFit() const override;
    int channelCount() const override;

    // The DAC group of the scan; throws HException code 3 without a scan,
    // the tree's exception without the group. The caller holds the lock.
    static ScanConfigMemberAlpha *dacGroup(hmi::param::Param *node);
    // The "tol" node of tolerance entry i.
    static hmi::param::Param *toleranceNode(hmi::param::Param *node, int channel);
};
