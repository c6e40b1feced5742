#pragma once

#include "config/scan/checkedscanvalue.h"     // base template
#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafEcho

// A scan's computedValueR: the highest pulse rate, in hertz, at which the
// echo from the end of its range (stopPath) comes back before the next
// pulse, 1e6 x soundVelocity / (2 x stopPath), rounded half away from zero
// to the leaf's decimals; 0 without a velocity. A range ending at 0 bounds
// no rate, and inputs that are not finite give none: the member then keeps
// its last rate and reads as invalid, naming the input.
class ScanVelocityRate : public CheckedScanValue<ComputedDoubleLeafEcho>
{
    HMI_PARAM_TYPE(ScanVelocityRate, CheckedScanValue<ComputedDoubleLeafEcho>)

public:
    using CheckedScanValue::CheckedScanValue;
    ~ScanVelocityRate() override;

    QString elementTypeName() const override { return typeName(); }

    // r rounded to `decimals` places, halves away from zero; not finite when
    // the places are too many for r.
    static double rounded(double r, int decimals);

protected:
    bool recompute() override;
};
