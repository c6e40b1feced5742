#include "param/catalogue/allowedrateleaf.h"

#include "param/units/namedvaluelist.h"

#include "support/fuzzycompare.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

namespace {
constexpr double kAllowedRateTolerance = 1e-9;
} // namespace

AllowedRateLeaf::AllowedRateLeaf(Param *parent, const QString &name)
    : DoubleValueLeafDelta(parent, name)
{
    ParamLocker locker;
    setValue(kSecondRate);
}

QVector<double> AllowedRateLeaf::offeredRates() const
{
    return {kFirstRate, kSecondRate, kThirdRate, kTopRate};
}

double AllowedRateLeaf::adjusted(double rate) const
{
    for (double offered : offeredRates()) {
        if (offered >= rate || fuzzyEqual(offered, rate, kAllowedRateTolerance))
            return offered;
    }
    return 0.0;
}

bool AllowedRateLeaf::setValue(const double &rate)
{
    return DoubleValueLeafDelta::setValue(adjusted(rate));
}

bool AllowedRateLeaf::accept(const double &rate) const
{
    for (double offered : offeredRates()) {
        if (fuzzyEqual(offered, rate, kAllowedRateTolerance))
            return true;
    }
    return false;
}

NamedValueList AllowedRateLeaf::allowedValues(bool) const
{
    NamedValueList rates;
    for (double offered : offeredRates()) {
        rates.append(NamedValueList::Pair(QCoreApplication::translate("AllowedRateLeaf", "%1 Hz").arg(offered),
                                          QVariant(offered)));
    }
    return rates;
}

} // namespace param
} // namespace hmi
