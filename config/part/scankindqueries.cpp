/*
 * Answers questions about the scans next to a part section by running one shared search with a
 * different kind test each time.
 */
#include "config/part/scankindqueries.h"

#include "config/scan/scanlist.h"

#include "param/core/param.h"
#include "param/enums/scankind.h"

#include <functional>

namespace {

// A null section, or one without a parent, gives false. The search ends at the first scan that
// passes the test.
bool scanQueryAnyScan(const hmi::param::Param *section, const std::function<bool(int)> &kindTest)
{
    const hmi::param::Param *configuration = section ? section->parentParam() : nullptr;
    if (!configuration)
        return false;
    for (hmi::param::Param *sibling : configuration->children()) {
        // Siblings of other types fail the cast and are skipped.
        auto *scans = dynamic_cast<ScanList *>(sibling);
        if (!scans)
            continue;
        for (KindTaggedNode *scan : scans->childListOf()) {
            if (kindTest(scan->scanKind()))
                return true;
        }
    }
    return false;
}

} // namespace

namespace scankindqueries {

bool anyScanOfKindSet(const hmi::param::Param *section)
{
    return scanQueryAnyScan(section, [](int kind) {
        return kind == BeamScanKind || kind == SecondaryTfmScanKind || kind == ScanTypeOmegaKind;
    });
}

bool hasTfmScan(const hmi::param::Param *section)
{
    return scanQueryAnyScan(section, [](int kind) { return kind == TfmScanKind; });
}

} // namespace scankindqueries
