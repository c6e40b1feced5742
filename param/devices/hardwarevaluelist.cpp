#include "param/devices/hardwarevaluelist.h"

#include "param/core/paramlocker.h"
#include "param/devices/hardwaredefaults.h"
#include "param/devices/hardwareentrygroup.h"

#include "support/hexception.h"

#include <cmath>

namespace hmi {
namespace param {

HardwareValueList::HardwareValueList(Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, ParamList::NoLimit)
    , m_group(dynamic_cast<HardwareEntryGroup *>(requireParent()->requireParent()))
{
    if (!m_group) {
        throw HException(path()
                             + QStringLiteral(": a value list must stand in a value group of a "
                                              "channel group"),
                         HException::Internal);
    }
    ParamLocker locker;
    watch(&m_group->maxVoltage());
    watch(&m_group->voltageStep());
}

QString HardwareValueList::keyFor(Param *settings)
{
    QString key;
    if (!settings)
        return key;
    ParamLocker locker;
    for (Param *child : settings->children()) {
        key += child->objectName();
        if (const Leaf *leaf = qobject_cast<const Leaf *>(child))
            key += leaf->valueText();
    }
    return key;
}

double HardwareValueList::maximumFor(double rate, Param *settings) const
{
    ParamLocker locker;
    const QString key = keyFor(settings);
    double result = m_group->maxVoltage().value();
    for (Param *child : children()) {
        if (child->objectName() != key)
            continue;
        double t = HardwareDefaults::upper;
        auto *text = dynamic_cast<HardwareValueText *>(child);
        double factor = 0.0;
        double exponent = 0.0;
        if (text && text->isValid() && HardwareValueText::parse(text->value(), factor, exponent)) {
            const double w = factor * std::pow(rate * rateScale, exponent);
            const double step = m_group->voltageStep().value();
            if (step != 0.0) {
                const double sign = w < 0.0 ? negativeSign : positiveSign;
                const double steps = (w * sign + step * roundingOffset) / step;
                // Truncated as a 64-bit unsigned count; a count that such a
                // number cannot hold (or no number at all) counts as no curve.
                if (steps >= 0.0 && steps < 18446744073709551616.0)
                    t = double(quint64(steps)) * step * sign;
            }
        }
        if (t > result)
            result = t;
    }
    return result;
}

} // namespace param
} // namespace hmi
