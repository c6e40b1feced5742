/*
 * Computes the percentage of each pulse period that a scan spends listening. The constructor makes
 * the value depend on its inputs, recompute stores a finite share or refuses with a reason, and
 * maximum asks the device properties anew on each call.
 */
#include "config/scan/inspectionboundscanvalue.h"

#include "config/scan/scanconfig.h"
#include "config/scan/scandeviceproperties.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Lengths in millimetres and velocities in millimetres per microsecond give
// times in microseconds; rates are in hertz.
constexpr double kInspectionBoundMicrosecondsPerSecond = 1.0e6;
constexpr double kInspectionBoundRoundTrip = 2.0;

QString inspectionBoundText(const char *text)
{
    return QCoreApplication::translate("Parameter::InspectionBoundScanValue", text);
}

double inspectionBoundNumber(const hmi::param::Leaf *leaf)
{
    return leaf->variantValue().toDouble();
}

} // namespace

// The three members arrive as plain parameters but have to be leaves, since the casts are
// unchecked.
InspectionBoundScanValue::InspectionBoundScanValue(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                                   hmi::param::Param *rangePath, hmi::param::Param *soundVelocity,
                                                   hmi::param::Param *pulseRate)
    : CheckedScanValue(parent, name, scan)
    , m_rangePath(static_cast<hmi::param::Leaf *>(rangePath))
    , m_soundVelocity(static_cast<hmi::param::Leaf *>(soundVelocity))
    , m_pulseRate(static_cast<hmi::param::Leaf *>(pulseRate))
{
    hmi::param::ParamLocker locker;
    addDependency(rangePath);
    addDependency(soundVelocity);
    addDependency(pulseRate);
    if (hmi::param::Param *properties = scan->deviceProperties())
        addDependency(properties);
}

InspectionBoundScanValue::~InspectionBoundScanValue() = default;

double InspectionBoundScanValue::maximum() const
{
    hmi::param::ParamLocker locker;
    const ScanDeviceProperties properties(scan()->element());
    return properties.doubleValue(QStringLiteral("listeningShareLimit"), kWholePeriod);
}

bool InspectionBoundScanValue::recompute()
{
    hmi::param::ParamLocker locker;
    const double velocity = inspectionBoundNumber(m_soundVelocity);
    // The negated comparison also catches NaN, which compares false with everything. Infinity
    // needs its own test, as it would otherwise pass and give a share of 0.
    if (!(velocity > 0.0) || !std::isfinite(velocity))
        return refuse(inspectionBoundText("The sound velocity of the scan is not a number above 0."));
    const double listening = kInspectionBoundRoundTrip * inspectionBoundNumber(m_rangePath) / velocity;
    // A range of 59 mm at 5.9 mm per microsecond listens for 2 * 59 / 5.9 = 20 microseconds; at
    // 2000 Hz that is 20 * 2000 / 1e6 * 100 = 4 percent. The velocity has been checked by now, so
    // the message blames the other two inputs.
    return storeFinite(listening * inspectionBoundNumber(m_pulseRate) / kInspectionBoundMicrosecondsPerSecond
                           * kWholePeriod,
                       inspectionBoundText("The range or the pulse repetition rate of the scan is not finite."));
}
