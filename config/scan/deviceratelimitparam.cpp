#include "config/scan/deviceratelimitparam.h"

#include "config/scan/scanconfig.h"
#include "config/scan/scandeviceproperties.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramlocker.h"

DeviceRateLimitParam::DeviceRateLimitParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ComputedDoubleLeafEcho(parent, name)
    , m_scan(scan)
{
    if (hmi::param::Param *properties = scan->deviceProperties())
        addDependency(properties);
    // The kind chooses which of the instrument's limits applies.
    addDependency(scan->scanKind());
}

DeviceRateLimitParam::~DeviceRateLimitParam() = default;

bool DeviceRateLimitParam::recompute()
{
    hmi::param::ParamLocker locker;
    const ScanDeviceProperties properties(m_scan->element());
    setComputedValue(m_scan->isPlainOrTofdScan()
                         ? properties.doubleValue(QStringLiteral("rateLimitSingleElement"), kDefaultRateLimit)
                         : properties.doubleValue(QStringLiteral("rateLimitMultiElement"), kDefaultRateLimit));
    return true;
}
