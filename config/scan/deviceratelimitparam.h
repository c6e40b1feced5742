#pragma once

#include "param/values/computedleaf.h" // base template
#include "param/values/doublevalueleafdelta.h"

class ScanConfig;

// The highest pulse repetition rate of a scan, in hertz: the instrument's
// rate limit for single-element or multi-element scans. The time one pulse
// takes would bound it further, once the instrument's timing records give
// that time.
class DeviceRateLimitParam : public hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafDelta>
{
    HMI_PARAM_TYPE(DeviceRateLimitParam, hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafDelta>)

public:
    static constexpr double kDefaultRateLimit = 5000.0;

    DeviceRateLimitParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~DeviceRateLimitParam() override;

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override;

private:
    ScanConfig *m_scan;
};
