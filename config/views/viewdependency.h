#pragma once

// Whether one view follows another through its cursors: a 2D data view
// follows the view that owns the layer its master cursor designates, and the
// one that owns its reference cursor's layer. A cursor choice for which the
// answer is true would make a view follow itself and is refused.

#include "param/core/paramfwd.h"

class ViewParams;

// Whether other depends on view: other is view, or one of its cursor sources
// depends on it, recursively. False for a null node or one that is no 2D
// data view structure; a cycle of cursor links that does not contain view
// ends the walk.
bool dependsOnView(const ViewParams *view, const hmi::param::Param *other);
// The same question walked iteratively: first along the master sources of
// other, then along its reference sources.
bool followsViewChain(const ViewParams *view, const hmi::param::Param *other);
