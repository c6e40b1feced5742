#pragma once

// The kind of scan that a view type needs (the scan-kind codes of the scan
// list: 0 beam scan, 1 secondary TFM, 3 TOFD, 4 TFM): true with the kind
// stored for a view type that shows only what such a scan records; false,
// kind untouched, for one that shows any scan, and for ids outside 0 to 32.
// A layout's file records ask for these kinds, and the layout catalogue
// matches layouts to the scans of a file by them.
bool scanKindForViewType(int viewType, int &scanKind);
