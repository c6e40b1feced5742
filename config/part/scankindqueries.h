#pragma once

#include "param/core/paramfwd.h"

// What the part section asks of the scans of its configuration: the scan
// list is a sibling of the section. A section without a scan list has no
// scans. The caller holds the lock.
namespace scankindqueries {

// Some scan has the computed kind 0, 1 or 6.
bool anyScanOfKindSet(const hmi::param::Param *section);
// Some scan is a TFM scan (kind 4).
bool hasTfmScan(const hmi::param::Param *section);

} // namespace scankindqueries
