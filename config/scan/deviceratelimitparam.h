#pragma once

#include "config/scan/checkedscanvalue.h"        // base template
#include "param/values/computeddoubleleafecho.h" // base class

class ScanConfig;

// The highest pulse repetition rate of a scan, in hertz: the instrument's
// rate limit for single-element or multi-element scans. The time one pulse
// takes would bound it further, once the instrument's timing records give
// that time. A limit that is not a positive number is not taken: the member
// keeps its last limit (at first the default) and reads as invalid, naming
// the instrument's property.
class DeviceRateLimitParam : public CheckedScanValue<ComputedDoubleLeafEcho>
{
    HMI_PARAM_TYPE(DeviceRateLimitParam, CheckedScanValue<ComputedDoubleLeafEcho>)

public:
    static constexpr double kDefaultRateLimit = 5000.0;

    DeviceRateLimitParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~DeviceRateLimitParam() override;

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override;
};
