#pragma once

#include "config/scan/checkedscanvalue.h" // base template
#include "param/values/computedleaf.h"
#include "param/values/realvalueleaves.h"

class ScanConfig;

// The share of each pulse period, in percent, that a scan listens for the
// echoes of its range: the round trip over the range at the scan's sound
// velocity, repeated at its pulse rate. Its maximum is the share the
// instrument allows (all of the period unless its properties say less);
// the rate limit of a full-matrix-capture scan is the rate at which the
// listening fills that share. A share that cannot be computed (no velocity
// above 0, an input that is not finite) is not stored and reads invalid.
class InspectionBoundScanValue : public CheckedScanValue<hmi::param::ComputedLeaf<double>>
{
    HMI_PARAM_TYPE(InspectionBoundScanValue, CheckedScanValue<hmi::param::ComputedLeaf<double>>)

public:
    static constexpr double kWholePeriod = 100.0;

    // Follows the scan's range, its sound velocity, its pulse rate and the
    // instrument's properties.
    InspectionBoundScanValue(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                             hmi::param::Param *rangePath, hmi::param::Param *soundVelocity,
                             hmi::param::Param *pulseRate);
    ~InspectionBoundScanValue() override;

    QString elementTypeName() const override { return typeName(); }
    double maximum() const override;
    // No share is below nothing.
    double minimum() const override { return 0.0; }

protected:
    bool recompute() override;

private:
    hmi::param::Leaf *m_rangePath;
    hmi::param::Leaf *m_soundVelocity;
    hmi::param::Leaf *m_pulseRate;
};
