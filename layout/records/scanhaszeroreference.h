#pragma once

class KindTaggedNode;

// Whether the scan measures from a zero reference: a secondary TFM or plain
// scan whose first beam starts at the position 0 (within a micrometre),
// after its beam records are brought up to date. Other kinds, and scans
// without beam records, do not. The views that draw against the part's
// thickness need such a scan. Under the parameter lock.
bool scanHasZeroReference(KindTaggedNode &scan);
