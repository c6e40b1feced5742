#pragma once

#include "param/values/computedleaf.h" // base template
#include "param/values/doublevalueleafdelta.h"

class ScanConfig;

// The highest pulse repetition rate of a scan, in hertz: the rate that the
// time one pulse takes (its input, in microseconds) allows, never above the
// instrument's rate limit for single-element or multi-element scans.
class DeviceRateLimitParam : public hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafDelta>
{
    HMI_PARAM_TYPE(DeviceRateLimitParam, hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafDelta>)

public:
    static constexpr double kDefaultRateLimit = 5000.0;

    DeviceRateLimitParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                         hmi::param::Leaf *pulseTime);
    ~DeviceRateLimitParam() override;

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override;

private:
    ScanConfig *m_scan;
    hmi::param::Leaf *m_pulseTime;
};
