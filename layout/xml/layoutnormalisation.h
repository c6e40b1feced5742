#pragma once

struct LayoutContext;

// The last step of reading a layout: drops the item records that fill no
// pane, checks the file indexes and the cursor ids, tells a single-file
// layout of one scan (kind 0) from one of several (kind 1), fills every
// file record's scan count and the kind of scan each of its scans must be,
// makes every split description binary, and orders every document's items
// so that an item extracted from a cursor follows the item that owns it.
// The first inconsistency is HException code 4; the context is then partly
// changed and the caller discards it.
void normalizeLayoutContext(LayoutContext &context);
