#pragma once

#include "param/core/typedparamlist.h"       // base class
#include "param/devices/hardwarevaluetext.h" // element class

namespace hmi {
namespace param {

class HardwareEntryGroup;

// The voltage curves of a channel group over the pulse rate, one element per
// combination of settings, named by the settings. It must stand in a value
// group of a HardwareEntryGroup, whose voltage maximum and step it watches.
class HardwareValueList : public TypedParamList<HardwareValueText>
{
    HMI_PARAM_TYPE(HardwareValueList, TypedParamList<HardwareValueText>)

public:
    // Scales the rate before the power law.
    static constexpr double rateScale = 1e-3;
    // Signs that make the rounded magnitude positive, and the rounding offset
    // in steps: to the nearest step.
    static constexpr double negativeSign = -1.0;
    static constexpr double positiveSign = 1.0;
    static constexpr double roundingOffset = 0.5;

    // Throws HException (code 3) without a grandparent and (code 5) when the
    // grandparent is not a HardwareEntryGroup.
    HardwareValueList(Param *parent, const QString &name);

    // The largest of the group's voltage maximum and the voltages the curves
    // named by the settings give at the rate, rounded to the group's step.
    double maximumFor(double rate, Param *settings) const;

    // The name of the curves that apply to the settings: each child's name
    // followed by its value text.
    static QString keyFor(Param *settings);

private:
    HardwareEntryGroup *m_group;
};

} // namespace param
} // namespace hmi
