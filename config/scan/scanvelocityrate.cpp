/*
 * Derives a pulse rate from two members of the scan, read by name, and stores it rounded. With a
 * stopPath of 50 and a soundVelocity of 5.9 it is 1e6 x 5.9 / 100 = 59000 Hz.
 */
#include "config/scan/scanvelocityrate.h"

#include "config/scan/scanconfig.h"
#include "config/scan/scanunits.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const char kVelocityRateContext[] = "Parameter::ScanVelocityRate";
const char kNoStopPath[] = "No pulse rate: the range ends at 0 mm (stopPath).";
const char kNotFinite[] = "No pulse rate: stopPath %1 mm at soundVelocity %2 gives no finite rate.";

// The child must exist and be a Leaf, since the cast does not check it.
double scanNumber(const ScanConfig &scan, const char *name)
{
    return static_cast<hmi::param::Leaf *>(scan.element()->child(QString::fromLatin1(name)))->variantValue().toDouble();
}

QString translated(const char *text)
{
    return QCoreApplication::translate(kVelocityRateContext, text);
}

} // namespace

ScanVelocityRate::~ScanVelocityRate() = default;

double ScanVelocityRate::rounded(double r, int decimals)
{
    const double step = std::pow(10.0, -decimals);
    // Rounds the magnitude and then restores the sign: -2.5 at 0 decimals becomes floor(3.0) = 3,
    // then -3. A plain floor(r + 0.5) would give -2.
    return std::copysign(std::floor(std::abs(r) / step + 0.5) * step, r);
}

bool ScanVelocityRate::recompute()
{
    hmi::param::ParamLocker locker;
    const double stop = scanNumber(*scan(), "stopPath");
    const double velocity = scanNumber(*scan(), "soundVelocity");
    if (stop == 0.0)
        return refuse(translated(kNoStopPath));
    const double r = scanunits::kMicrosecondsPerSecond * velocity / (2.0 * stop);
    return storeFinite(rounded(r, decimals()), translated(kNotFinite).arg(stop).arg(velocity));
}
