/*
 * Compares the position of a scan's first beam with zero, once scans of other kinds or without a
 * beam table are ruled out.
 */
#include "layout/records/scanhaszeroreference.h"

#include "layout/records/computedscankind.h"

#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "param/enums/scankind.h"

#include <cmath>

namespace {

// Positions are in millimetres.
constexpr double kZeroTolerance = 1e-3;

} // namespace

bool scanHasZeroReference(KindTaggedNode &scan)
{
    ScanConfig *parameters = scan.scanParameters();
    if (!parameters)
        return false;
    const int kind = computedScanKind(scan);
    if (kind != SecondaryTfmScanKind && kind != PlainScanKind)
        return false;
    auto *table = dynamic_cast<BeamRecordTable *>(parameters->beamRecords());
    if (!table)
        return false;
    // Has to come before the records are read, or the first beam could be an outdated one.
    table->updateIfNeeded();
    const BeamRecords &records = table->records();
    // The empty test protects first(). The deviation counts in both directions: -0.0005 passes,
    // 0.002 does not.
    return !records.isEmpty() && std::fabs(records.first().transmit.position()) <= kZeroTolerance;
}
