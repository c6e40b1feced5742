#include "config/scan/deviceratelimitparam.h"

#include "config/scan/scandeviceproperties.h"
#include "config/scanconfig.h"

#include "param/core/paramlocker.h"

namespace {

// One pulse per pulse time: the time in microseconds gives the rate in hertz.
constexpr double kRateNumerator = 1.0;
constexpr double kMicrosecondsPerSecond = 1.0e6;

} // namespace

DeviceRateLimitParam::DeviceRateLimitParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                           hmi::param::Leaf *pulseTime)
    : ComputedLeaf(parent, name)
    , m_scan(scan)
    , m_pulseTime(pulseTime)
{
    if (hmi::param::Param *properties = scan->deviceProperties())
        addDependency(properties);
    addDependency(pulseTime);
}

DeviceRateLimitParam::~DeviceRateLimitParam() = default;

bool DeviceRateLimitParam::recompute()
{
    hmi::param::ParamLocker locker;
    const double q = m_pulseTime->variantValue().toDouble();
    // A zero time gives an infinite rate, which the limit bounds.
    const double x = kRateNumerator / (q / kMicrosecondsPerSecond);
    const ScanDeviceProperties properties(m_scan->element());
    const double limit = m_scan->isKindTwoOrThree()
                             ? properties.doubleValue(QStringLiteral("rateLimitSingleElement"), kDefaultRateLimit)
                             : properties.doubleValue(QStringLiteral("rateLimitMultiElement"), kDefaultRateLimit);
    setComputedValue(x <= limit ? x : limit);
    return true;
}
