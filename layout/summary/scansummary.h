#pragma once

#include <QString>

class KindTaggedNode;

// The summary block of one scan of the scan list (LayoutItemSummary): a
// header naming the scan by its index (from 1) and its user type, then the
// rows of its scan kind and the listing of its filter selections; a scan
// with an imported sequence has one general form instead. Under the
// parameter lock.
QString scanSummary(KindTaggedNode &scan, int index);

// The rows of a scan of that kind; a kind without rows of its own (one not
// yet known) has the listing only.
QString scanBlock(KindTaggedNode &scan, int kind, int index);
