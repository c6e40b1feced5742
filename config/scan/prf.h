#pragma once

#include "config/scan/checkedscanvalue.h"     // base template
#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafEcho

namespace Parameter {

// A scan's pulse repetition rate, in hertz: the user's rate (manualPrf)
// unless prfControl is 0; then, for a full-matrix-capture scan, its
// effective rate limit, for any other the smaller of the instrument's rate
// limit (prfLimit) and the rate its range allows (computedValueR). It
// presents itself with the texts of the user's rate, and is inactive while
// prfControl is 1. A rate that is not finite, or a range rate that could
// not be computed, is not taken: the rate keeps its last value and reads as
// invalid, saying why.
class Prf : public CheckedScanValue<ComputedDoubleLeafEcho>
{
    HMI_PARAM_TYPE(Prf, CheckedScanValue<ComputedDoubleLeafEcho>)

public:
    static constexpr double kMinimumRate = 1.0;

    using CheckedScanValue::CheckedScanValue;
    ~Prf() override;

    QString elementTypeName() const override { return typeName(); }
    double maximum() const override;
    double minimum() const override { return kMinimumRate; }
    bool isActive() const override;
    QString displayName() const override;
    QString translatedSecondText() const override;
    QString descriptionText() const override;
    QString translatedThirdText() const override;

protected:
    bool recompute() override;

private:
    hmi::param::Leaf *scanMember(const char *name) const;
};

} // namespace Parameter
