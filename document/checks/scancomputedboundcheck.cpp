/*
 * Compares, scan by scan, the number of elements fired at once with the number the transmitting
 * side can use. recompute stops at the first scan that asks for too many, and scanMessages makes
 * the same comparison for one named scan. Both go through demandAndBoundOf, so the result and the
 * messages rest on the same two leaves.
 */
#include "document/checks/scancomputedboundcheck.h"

#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include <cmath>

namespace {

const char kScanComputedBoundContext[] = "ScanComputedBoundCheck";

// The elements the scan fires at once, and the elements its transmitting
// side can use.
const char kDemandKey[] = "activatedElements";
const char kBoundKey[] = "usableElementCountTx";

struct DemandAndBound
{
    double demand = 0.0;
    double bound = 0.0;
    // Strict, so a scan may use its full count: a demand of 16 with a bound of 16 passes, and 17
    // fails.
    bool exceeded() const { return bound < demand; }
};

DemandAndBound demandAndBoundOf(hmi::param::Param *scan)
{
    // The values must stand in the order of the fields, demand before bound; swapped, they would
    // turn the comparison round.
    return {configcheckinputs::leafValue(configcheckinputs::member(scan, kDemandKey)),
            configcheckinputs::leafValue(configcheckinputs::member(scan, kBoundKey))};
}

} // namespace

ScanComputedBoundCheck::ScanComputedBoundCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchList(config()->scans());
}

ScanComputedBoundCheck::~ScanComputedBoundCheck() = default;

QString ScanComputedBoundCheck::label()
{
    return checkText(kScanComputedBoundContext, "Active elements");
}

void ScanComputedBoundCheck::watchElementMembers(hmi::param::Param *)
{
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        // These are the keys demandAndBoundOf reads. A change of either leaf can turn the result,
        // so both are watched.
        watchNode(configcheckinputs::member(scan, kDemandKey));
        watchNode(configcheckinputs::member(scan, kBoundKey));
    }
}

bool ScanComputedBoundCheck::recompute()
{
    // Without scans the check passes.
    bool passes = true;
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        if (demandAndBoundOf(scan).exceeded()) {
            passes = false;
            break;
        }
    }
    setComputedValue(passes);
    return true;
}

QStringList ScanComputedBoundCheck::scanMessages(const QString &scanName)
{
    hmi::param::ParamLocker locker;
    if (scanName.isEmpty())
        return {};
    hmi::param::Param *scan = scanNamed(scanName);
    if (!scan)
        return {};
    const DemandAndBound values = demandAndBoundOf(scan);
    if (!values.exceeded())
        return {};
    // The text names the bound and not the demand. It is read as a double, so it is rounded to a
    // whole number of elements.
    return {checkText(kScanComputedBoundContext, "The scan fires more elements at once than the %1 it can use.")
                .arg(std::lround(values.bound))};
}
