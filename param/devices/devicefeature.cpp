#include "param/devices/devicefeature.h"

namespace hmi {
namespace param {

DeviceFeature::DeviceFeature(Param *parent, const QString &name)
    : Param(parent, name)
    , m_active(this, QStringLiteral("active"))
    , m_selectable(this, QStringLiteral("selectable"))
    , m_options(this, QStringLiteral("variants"), 0, ParamList::NoLimit)
{
}

DeviceFeature::~DeviceFeature() = default;

QString DeviceFeature::elementTypeName() const
{
    return typeName();
}

} // namespace param
} // namespace hmi
