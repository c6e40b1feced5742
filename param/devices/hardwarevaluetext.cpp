#include "param/devices/hardwarevaluetext.h"

namespace hmi {
namespace param {

bool HardwareValueText::accept(const QString &text) const
{
    double factor = 0.0;
    double exponent = 0.0;
    return StringLeaf::accept(text) && parse(text, factor, exponent);
}

bool HardwareValueText::parse(const QString &text, double &factor, double &exponent)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    bool factorOk = false;
    bool exponentOk = false;
    const double u = parts.at(0).toDouble(&factorOk);
    const double v = parts.at(1).toDouble(&exponentOk);
    if (!factorOk || !exponentOk)
        return false;
    factor = u;
    exponent = v;
    return true;
}

} // namespace param
} // namespace hmi
