#include "param/devices/hardwarevaluegroup.h"

#include "param/devices/hardwaredefaults.h"

namespace hmi {
namespace param {

HardwareValueGroup::HardwareValueGroup(Param *parent, const QString &name)
    : Param(parent, name)
    , m_base(this, QStringLiteral("base"), HardwareDefaults::curveFactor)
    , m_exponent(this, QStringLiteral("exponent"), HardwareDefaults::curveExponent)
    , m_maximum(this, QStringLiteral("maximum"), HardwareDefaults::curveMaximum)
    , m_step(this, QStringLiteral("step"), HardwareDefaults::curveStep)
    , m_resolution(this, QStringLiteral("resolution"), HardwareDefaults::curveResolution)
    , m_curves(this, QStringLiteral("maxVoltageTable"))
{
}

HardwareValueGroup::~HardwareValueGroup() = default;

} // namespace param
} // namespace hmi
