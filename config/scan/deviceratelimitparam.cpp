/*
 * Looks up the pulse rate limit in the scan element's device properties, under a key chosen by the
 * scan's kind, and depends on both so that a change of either can bring a new limit. The refusal
 * text is built before the checks, since refuse and storeFinite both take it.
 */
#include "config/scan/deviceratelimitparam.h"

#include "config/scan/scanconfig.h"
#include "config/scan/scandeviceproperties.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const char kRateLimitContext[] = "Parameter::DeviceRateLimitParam";
const char kNoRateLimit[] = "No pulse rate limit: the instrument's %1 is %2, not a positive number.";

} // namespace

DeviceRateLimitParam::DeviceRateLimitParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : CheckedScanValue(parent, name, scan)
{
    // What a limit the instrument spoils falls back to.
    setComputedValue(kDefaultRateLimit);
    // A scan without device properties depends on its kind alone.
    if (hmi::param::Param *properties = scan->deviceProperties())
        addDependency(properties);
    // The kind chooses which of the instrument's limits applies.
    addDependency(scan->scanKind());
}

DeviceRateLimitParam::~DeviceRateLimitParam() = default;

bool DeviceRateLimitParam::recompute()
{
    hmi::param::ParamLocker locker;
    const ScanDeviceProperties properties(scan()->element());
    const QString key = scan()->isPlainOrTofdScan() ? QStringLiteral("rateLimitSingleElement")
                                                    : QStringLiteral("rateLimitMultiElement");
    const double limit = properties.doubleValue(key, kDefaultRateLimit);
    const QString reason = QCoreApplication::translate(kRateLimitContext, kNoRateLimit).arg(key).arg(limit);
    // The negated comparison refuses NaN along with zero and negative limits; positive infinity
    // passes it and goes on to storeFinite with the same reason.
    if (!(limit > 0.0))
        return refuse(reason);
    return storeFinite(limit, reason);
}
