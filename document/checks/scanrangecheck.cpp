/*
 * Checks that the samples per millimetre of the scans lie between the two limits of the class. The
 * limits and the comparisons stay in millimetres throughout; samplingDisplay converts the numbers
 * when a message is built, so the unit system never affects the result. recompute and scanMessages
 * read a scan through samplingOf and leave it out when that returns false, while generalMessages
 * states the allowed range without looking at a scan.
 */
#include "document/checks/scanrangecheck.h"

#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/units/unitsystem.h"
#include "param/values/computedleaf.h"
#include "param/values/realvalueleaves.h"

#include "support/unitname.h"

namespace {

const char kScanRangeContext[] = "ScanRangeCheck";
const char kSamplingKey[] = "samplesPerMm";

// The scan's samples per millimetre; false while they cannot be computed.
bool samplingOf(hmi::param::Param *scan, double *sampling)
{
    auto *leaf = dynamic_cast<hmi::param::ComputedLeaf<double> *>(configcheckinputs::member(scan, kSamplingKey));
    if (!leaf)
        return false;
    *sampling = leaf->value();
    // The value is read before the flag is tested: a leaf that is still dirty after the read has
    // no usable value, and the caller must then ignore what was written to sampling.
    return !leaf->isDirty();
}

// Samples per inch in imperial display.
struct SamplingDisplay
{
    double factor;
    QString unit;
};

SamplingDisplay samplingDisplay()
{
    // A density per millimetre grows by 25.4 when counted per inch: the limits 5 and 20 read 127
    // and 508.
    if (hmi::param::unitSystemValue() == ImperialUnitSystem)
        return {ScanRangeCheck::kImperialFactor, unitName(Unit::Inch)};
    return {1.0, unitName(Unit::Millimetre)};
}

} // namespace

ScanRangeCheck::ScanRangeCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchList(config()->scans());
}

ScanRangeCheck::~ScanRangeCheck() = default;

QString ScanRangeCheck::label()
{
    return checkText(kScanRangeContext, "Sampling of the scan ranges");
}

void ScanRangeCheck::watchElementMembers(hmi::param::Param *)
{
    for (KindTaggedNode *scan : configcheckinputs::scans(*config()))
        watchNode(configcheckinputs::member(scan, kSamplingKey));
}

bool ScanRangeCheck::recompute()
{
    bool passes = true;
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        double sampling = 0.0;
        // Both limits are allowed values: 5 and 20 pass, 4.9 and 20.1 fail. samplingOf comes
        // first, so the 0.0 above is never judged as a sampling that is too low.
        if (samplingOf(scan, &sampling) && (sampling > kHighestSampling || sampling < kLowestSampling)) {
            passes = false;
            break;
        }
    }
    setComputedValue(passes);
    return true;
}

QStringList ScanRangeCheck::generalMessages()
{
    hmi::param::ParamLocker locker;
    const SamplingDisplay display = samplingDisplay();
    // The int casts cut off decimals, for display alone.
    return {checkText(kScanRangeContext, "Sampling:") + QLatin1Char(' ')
            + checkText(kScanRangeContext, "the scans must take between %1 and %2 samples per %3.")
                  .arg(int(kLowestSampling * display.factor))
                  .arg(int(kHighestSampling * display.factor))
                  .arg(display.unit)};
}

QStringList ScanRangeCheck::scanMessages(const QString &scanName)
{
    hmi::param::ParamLocker locker;
    if (scanName.isEmpty())
        return {};
    double sampling = 0.0;
    // Without a usable sampling the scan gets no message, in line with recompute, which passes
    // over it.
    if (!samplingOf(scanNamed(scanName), &sampling))
        return {};
    const SamplingDisplay display = samplingDisplay();
    if (sampling > kHighestSampling) {
        // The arguments fill the markers by number and not by place in the text: the sampling is
        // %1, the limit %2 and the unit %3. A sampling of 25 reads as 25 against 20 per
        // millimetre, or 635 against 508 per inch.
        return {checkText(kScanRangeContext, "The scan takes %1 samples per %3, more than the %2 the views resolve.")
                    .arg(int(sampling * display.factor))
                    .arg(int(kHighestSampling * display.factor))
                    .arg(display.unit)};
    }
    // At most one of the two texts applies, since a sampling cannot lie above the upper and below
    // the lower limit.
    if (sampling < kLowestSampling) {
        return {checkText(kScanRangeContext, "The scan takes %1 samples per %3, fewer than the %2 it needs.")
                    .arg(int(sampling * display.factor))
                    .arg(int(kLowestSampling * display.factor))
                    .arg(display.unit)};
    }
    return {};
}
