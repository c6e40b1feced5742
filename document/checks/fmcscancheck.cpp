/*
 * Fails the configuration as soon as one scan of the full-matrix-capture kind has reconstruction
 * items with a mean above 0. recompute walks the scans, stops at the first such scan and stores
 * the result. scanMessages repeats the test for one named scan, reading the nodes itself instead
 * of the stored value, so it can tell which scan is concerned.
 */
#include "document/checks/fmcscancheck.h"

#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanparams.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

namespace {

const char kFmcScanContext[] = "FmcScanCheck";

// Null for a null scan and for a scan whose parameters have another type, so callers need to test
// the result alone.
FmcScanParams *fmcParametersOf(KindTaggedNode *scan)
{
    return scan ? dynamic_cast<FmcScanParams *>(scan->scanParameters()) : nullptr;
}

} // namespace

FmcScanCheck::FmcScanCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchNode(config()->part()->partGeometry());
    watchList(config()->scans());
}

FmcScanCheck::~FmcScanCheck() = default;

QString FmcScanCheck::label()
{
    return checkText(kFmcScanContext, "Full matrix capture");
}

void FmcScanCheck::watchElementMembers(hmi::param::Param *)
{
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        // Scans with other parameters have no reconstruction items to follow and add no watch.
        if (FmcScanParams *parameters = fmcParametersOf(scan))
            watchNode(parameters->reconstructionItems());
    }
}

bool FmcScanCheck::recompute()
{
    bool passes = true;
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        if (scan->scanKind() != FmcScanKind)
            continue;
        const FmcScanParams *parameters = fmcParametersOf(scan);
        // One positive mean is enough: with means of 0 and 0.25 the second scan fails the check.
        if (parameters && parameters->averageOfComputedItems() > 0.0) {
            passes = false;
            break;
        }
    }
    setComputedValue(passes);
    return true;
}

QStringList FmcScanCheck::scanMessages(const QString &scanName)
{
    hmi::param::ParamLocker locker;
    if (scanName.isEmpty())
        return {};
    auto *scan = dynamic_cast<KindTaggedNode *>(scanNamed(scanName));
    const FmcScanParams *parameters = fmcParametersOf(scan);
    // A name that finds no scan leaves parameters null, and testing that first keeps scan from
    // being dereferenced.
    if (!parameters || scan->scanKind() != FmcScanKind)
        return {};
    const double mean = parameters->averageOfComputedItems();
    if (mean <= kMessageThreshold)
        return {};
    return {checkText(kFmcScanContext, "The reconstruction pairs of the scan have a mean coverage of %1.")
                .arg(mean, 0, 'f', 2)};
}
