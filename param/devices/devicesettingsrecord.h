#pragma once

#include "param/core/param.h"    // base class
#include "param/core/typepath.h" // creatable by type name

enum EightWayChoiceB : qint32;
class StringLeaf;

namespace hmi {
namespace param {

class BoolValueLeaf;
class IntValueLeafB;
template <typename E>
class EnumLeaf;
template <typename Kind>
class ValueLeaf;
struct RealKindG;
struct RealKindP;
struct RealKindV;

// The settings of one instrument of a device record: identification texts,
// three measured values, switches, a range choice and a port.
class DeviceSettingsRecord : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(DeviceSettingsRecord, Param)

public:
    DeviceSettingsRecord(Param *parent, const QString &name);

    StringLeaf *vendor() const { return m_ptrVendor; }
    StringLeaf *model() const { return m_ptrModel; }
    StringLeaf *serial() const { return m_ptrSerial; }
    ValueLeaf<RealKindP> *gainOffset() const { return m_ptrGainOffset; }
    BoolValueLeaf *enabled() const { return m_ptrEnabled; }
    EnumLeaf<EightWayChoiceB> *range() const { return m_ptrRange; }
    BoolValueLeaf *active() const { return m_ptrActive; }
    ValueLeaf<RealKindG> *voltage() const { return m_ptrVoltage; }
    ValueLeaf<RealKindV> *soundSpeed() const { return m_ptrSoundSpeed; }
    IntValueLeafB *port() const { return m_ptrPort; }
    StringLeaf *firmwareId() const { return m_ptrFirmwareId; }

private:
    StringLeaf *m_ptrVendor;
    StringLeaf *m_ptrModel;
    StringLeaf *m_ptrSerial;
    ValueLeaf<RealKindP> *m_ptrGainOffset;
    BoolValueLeaf *m_ptrEnabled;
    EnumLeaf<EightWayChoiceB> *m_ptrRange;
    BoolValueLeaf *m_ptrActive;
    ValueLeaf<RealKindG> *m_ptrVoltage;
    ValueLeaf<RealKindV> *m_ptrSoundSpeed;
    IntValueLeafB *m_ptrPort;
    StringLeaf *m_ptrFirmwareId;
};

} // namespace param
} // namespace hmi
