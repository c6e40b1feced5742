#pragma once

#include "param/values/doublevalueleafdelta.h" // base class

#include <QVector>

namespace hmi {
namespace param {

// A rate in hertz that takes only the rates it offers: a requested rate is
// moved to the first offered rate not below it (one within the tolerance
// counts as not below), 0 when none is. The offered rates are the three
// configured ones, in order, then a fixed top rate.
class AllowedRateLeaf : public DoubleValueLeafDelta
{
    HMI_PARAM_TYPE(AllowedRateLeaf, DoubleValueLeafDelta)

public:
    // The configured rates where a configuration names none.
    static constexpr double kFirstRate = 10.0;
    static constexpr double kSecondRate = 15.0;
    static constexpr double kThirdRate = 25.0;
    static constexpr double kTopRate = 60.0;

    // Starts at the second configured rate, with a change stamp.
    AllowedRateLeaf(Param *parent, const QString &name);

    virtual QVector<double> offeredRates() const;
    double adjusted(double rate) const;

    double defaultValue() const override { return kSecondRate; }
    bool setValue(const double &rate) override;
    bool accept(const double &rate) const override;
    NamedValueList allowedValues(bool filter) const override;
};

} // namespace param
} // namespace hmi
