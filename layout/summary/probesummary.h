#pragma once

#include <QString>

class ProbeConfig;
class WedgeParams;

// The summary block of one probe and of its wedge (LayoutItemSummary);
// the index counts from 1, -1 leaves the probe unnumbered. Under the
// parameter lock.
QString probeSummary(ProbeConfig &probe, int index);
QString wedgeSummary(WedgeParams &wedge, int index);
