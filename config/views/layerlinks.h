#pragma once

// What the view structures read of a layer (a view's own layer or a cursor):
// its kind and the view structure its data-source link names.

#include "param/core/paramfwd.h"
#include "param/enums/layerkind.h" // the kinds

class KindTaggedNode;
class ViewParams;

namespace layerlinks {

// The layer kind of a gate cursor.
constexpr int gateCursorKind = GateLayerKind;

// The layer's kind, -1 when it has no kind member. The caller holds the lock.
int layerKindOf(hmi::param::Param &layer);
// The view structure that the layer's data-source link names: HException
// code 1 when the link is missing or names no view structure. The caller
// holds the lock.
ViewParams *sourceViewOf(hmi::param::Param &layer);
// The scan of that view structure: HException code 1 when the link does not
// resolve or the view shows no scan.
KindTaggedNode *sourceScanOf(hmi::param::Param &layer);

} // namespace layerlinks
