#include "config/scan/prf.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanvelocityrate.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include <QCoreApplication>

namespace Parameter {

namespace {

// prfControl's values: the rate is computed, or the user's.
constexpr int kComputedRate = 0;
constexpr int kUserRate = 1;

const char kPrfContext[] = "Parameter::Prf";
const char kUserRateNotFinite[] = "No pulse rate: the user's rate (manualPrf) is not a finite number.";
const char kRateLimitNotFinite[] = "No pulse rate: the scan's effective rate limit is not a finite number.";
const char kLimitNotFinite[] =
    "No pulse rate: the smaller of the instrument's limit (prfLimit) and the range's rate (computedValueR) is not a "
    "finite number.";

QString translated(const char *text)
{
    return QCoreApplication::translate(kPrfContext, text);
}

} // namespace

Prf::~Prf() = default;

hmi::param::Leaf *Prf::scanMember(const char *name) const
{
    return static_cast<hmi::param::Leaf *>(scan()->element()->child(QString::fromLatin1(name)));
}

bool Prf::recompute()
{
    hmi::param::ParamLocker locker;
    if (scanMember("prfControl")->integerValue() != kComputedRate)
        return storeFinite(scanMember("manualPrf")->variantValue().toDouble(), translated(kUserRateNotFinite));
    if (scan()->scanKind()->currentKind() == FmcScanKind)
        return storeFinite(scan()->effectiveRateLimit(), translated(kRateLimitNotFinite));
    const double limit = scanMember("prfLimit")->variantValue().toDouble();
    hmi::param::Leaf *rangeRateLeaf = scanMember("computedValueR");
    const double rangeRate = rangeRateLeaf->variantValue().toDouble();
    // Read after the value, which computes it.
    if (auto *checked = dynamic_cast<ScanVelocityRate *>(rangeRateLeaf)) {
        if (!checked->failureText().isNull())
            return refuse(checked->failureText());
    }
    // Equal, or not comparable (a range without a rate), gives the limit.
    return storeFinite(rangeRate < limit ? rangeRate : limit, translated(kLimitNotFinite));
}

double Prf::maximum() const
{
    hmi::param::ParamLocker locker;
    return scanMember("prfLimit")->variantValue().toDouble();
}

bool Prf::isActive() const
{
    hmi::param::ParamLocker locker;
    return scanMember("prfControl")->integerValue() != kUserRate && CheckedScanValue::isActive();
}

QString Prf::displayName() const
{
    return scanMember("manualPrf")->displayName();
}

QString Prf::translatedSecondText() const
{
    return scanMember("manualPrf")->translatedSecondText();
}

QString Prf::descriptionText() const
{
    return scanMember("manualPrf")->descriptionText();
}

QString Prf::translatedThirdText() const
{
    return scanMember("manualPrf")->translatedThirdText();
}

} // namespace Parameter
