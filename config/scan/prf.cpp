#include "config/scan/prf.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

namespace Parameter {

namespace {

// prfControl's values: the rate is computed, or the user's.
constexpr int kComputedRate = 0;
constexpr int kUserRate = 1;

} // namespace

Prf::~Prf() = default;

hmi::param::Leaf *Prf::scanMember(const char *name) const
{
    return static_cast<hmi::param::Leaf *>(scan()->element()->child(QString::fromLatin1(name)));
}

bool Prf::recompute()
{
    hmi::param::ParamLocker locker;
    if (scanMember("prfControl")->integerValue() != kComputedRate) {
        setComputedValue(scanMember("manualPrf")->variantValue().toDouble());
        return true;
    }
    if (scan()->scanKind()->currentKind() == FmcScanKind) {
        setComputedValue(scan()->effectiveRateLimit());
        return true;
    }
    const double limit = scanMember("prfLimit")->variantValue().toDouble();
    const double rangeRate = scanMember("computedValueR")->variantValue().toDouble();
    // Equal, or not comparable (a range without a rate), gives the limit.
    setComputedValue(rangeRate < limit ? rangeRate : limit);
    return true;
}

double Prf::maximum() const
{
    hmi::param::ParamLocker locker;
    return scanMember("prfLimit")->variantValue().toDouble();
}

bool Prf::isActive() const
{
    hmi::param::ParamLocker locker;
    return scanMember("prfControl")->integerValue() != kUserRate && ScanFormulaMember::isActive();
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
