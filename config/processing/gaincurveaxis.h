#pragma once

#include "config/processing/sampleaxis.h"

class ScanMemberGroup;

namespace hmi {
namespace param {
class Leaf;
class Param;
} // namespace param
} // namespace hmi

// The sample axis of the gain-curve nodes: it answers whether derived curves
// fill the beams between real ones from the scan's gain-curve settings, and
// names the settings' members by the roles the gain curves give them.
class GainCurveAxis : public SampleAxis
{
public:
    // How the gain curves are made: points placed by hand, or one ramp of
    // the settings' slope for every beam.
    enum class Mode {
        Points = 1,
        Slope = 2
    };
    // The members of the gain-curve settings by role.
    enum class Setting {
        Mode,
        Activation,
        Slope,
        Interpolation,
        ResetFlag,
        PartDependence
    };

    explicit GainCurveAxis(hmi::param::Param *node);
    ~GainCurveAxis() override;

    bool interpolationEnabled() const override;

    // The gain-curve settings of the scan that holds the node; throws
    // HException code 3 without a scan, the tree's exception without the
    // group. The caller holds the lock.
    static ScanMemberGroup *settingsGroup(hmi::param::Param *node);
    static hmi::param::Param *setting(hmi::param::Param *node, Setting role);
    static hmi::param::Leaf *settingLeaf(hmi::param::Param *node, Setting role);
};

// Whether the scan's gain curves are ramps of the settings' slope.
bool isGainSlopeMode(const SampleAxis &axis);
