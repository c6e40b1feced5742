#pragma once

class KindTaggedNode;

// The scan's computed kind (scankind.h), recomputed first when stale; the
// element's own answer for a scan without parameters. Under the parameter
// lock.
int computedScanKind(KindTaggedNode &scan);
