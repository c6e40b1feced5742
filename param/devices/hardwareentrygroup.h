#pragma once

#include "param/core/typedparamlist.h"          // member
#include "param/devices/devicefeature.h"        // element class of a member
#include "param/devices/hardwarecountergroup.h" // member
#include "param/devices/hardwareitemlist.h"     // member
#include "param/devices/hardwarevaluegroup.h"   // member
#include "param/values/boolvalueleaf.h"         // members
#include "param/values/doubleleafphi.h"         // member
#include "param/values/intvalueleaf.h"          // members
#include "param/values/realvalueleaves.h"       // members
#include "param/values/stringleaf.h"            // members

namespace hmi {
namespace param {

class HardwareChannelCount;
class HardwareChannelNaming;

// The channel settings of one kind of channel of a hardware entry: aperture
// counts, gain and voltage limits, channel naming, the voltage curve, the
// sample counters and the module. Construct under the global lock.
class HardwareEntryGroup : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(HardwareEntryGroup, Param)

public:
    HardwareEntryGroup(Param *parent, const QString &name);
    ~HardwareEntryGroup() override;

    IntValueLeaf &apertureElements() { return m_apertureElements; }
    IntValueLeaf &apertures() { return m_apertures; }
    BoolValueLeaf &pitchCatchMode() { return m_pitchCatchMode; }
    DoubleLeafPhi &maxGain() { return m_maxGain; }
    ValueLeaf<RealKindG> &minVoltage() { return m_minVoltage; }
    ValueLeaf<RealKindG> &maxVoltage() { return m_maxVoltage; }
    ValueLeaf<RealKindG> &voltageStep() { return m_voltageStep; }
    StringLeaf &channelName() { return m_channelName; }
    HardwareChannelNaming *channelNaming() const { return m_channelNaming; }
    ValueLeaf<RealKindU> &pulseWidthLimit() { return m_pulseWidthLimit; }
    HardwareValueGroup &curve() { return m_curve; }
    TypedParamList<DeviceFeature> &features() { return m_features; }
    HardwareItemList &registerValues() { return m_registerValues; }
    HardwareChannelCount *elementCount() const { return m_elementCount; }
    ValueLeaf<RealKindP> &maxAmplitude() { return m_maxAmplitude; }
    HardwareCounterGroup &counters() { return m_counters; }
    StringLeaf &module() { return m_module; }

private:
    IntValueLeaf m_apertureElements;
    IntValueLeaf m_apertures;
    BoolValueLeaf m_pitchCatchMode;
    DoubleLeafPhi m_maxGain;
    ValueLeaf<RealKindG> m_minVoltage;
    ValueLeaf<RealKindG> m_maxVoltage;
    ValueLeaf<RealKindG> m_voltageStep;
    StringLeaf m_channelName;
    HardwareChannelNaming *m_channelNaming;
    ValueLeaf<RealKindU> m_pulseWidthLimit;
    HardwareValueGroup m_curve;
    TypedParamList<DeviceFeature> m_features;
    HardwareItemList m_registerValues;
    HardwareChannelCount *m_elementCount;
    ValueLeaf<RealKindP> m_maxAmplitude;
    HardwareCounterGroup m_counters;
    StringLeaf m_module;
};

} // namespace param
} // namespace hmi
