#include "param/devices/devicesettingsrecord.h"

#include "param/enums/enumleafinstances.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/intvalueleafb.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"

namespace hmi {
namespace param {

DeviceSettingsRecord::DeviceSettingsRecord(Param *parent, const QString &name)
    : Param(parent, name)
    , m_ptrVendor(new StringLeaf(this, QStringLiteral("vendor")))
    , m_ptrModel(new StringLeaf(this, QStringLiteral("model")))
    , m_ptrSerial(new StringLeaf(this, QStringLiteral("serial")))
    , m_ptrGainOffset(new ValueLeaf<RealKindP>(this, QStringLiteral("gainOffset")))
    , m_ptrEnabled(new BoolValueLeaf(this, QStringLiteral("enabled")))
    , m_ptrRange(new EnumLeaf<EightWayChoiceB>(this, QStringLiteral("range")))
    , m_ptrActive(new BoolValueLeaf(this, QStringLiteral("active")))
    , m_ptrVoltage(new ValueLeaf<RealKindG>(this, QStringLiteral("voltage")))
    , m_ptrSoundSpeed(new ValueLeaf<RealKindV>(this, QStringLiteral("soundSpeed")))
    , m_ptrPort(new IntValueLeafB(this, QStringLiteral("port")))
    , m_ptrFirmwareId(new StringLeaf(this, QStringLiteral("firmwareId")))
{
    m_ptrVoltage->setKeyBytes(m_ptrVoltage->objectName());
    m_ptrSoundSpeed->setKeyBytes(QStringLiteral("Sound speed"));
    m_ptrGainOffset->setKeyBytes(QStringLiteral("Gain offset"));
}

} // namespace param
} // namespace hmi
