#include "param/devices/labelleddevicefeature.h"

#include "param/devices/hardwarenames.h"

namespace hmi {
namespace param {

LabelledDeviceFeature::LabelledDeviceFeature(Param *parent, const QString &name)
    : DeviceFeature(parent, name)
    , m_description(this, QStringLiteral("longDescriptionText"))
    , m_kindText(this, HardwareNames::kind())
{
}

LabelledDeviceFeature::~LabelledDeviceFeature() = default;

QString LabelledDeviceFeature::elementTypeName() const
{
    return typeName();
}

} // namespace param
} // namespace hmi
