#pragma once

#include "param/values/computedleaf.h"         // base template of the companion
#include "param/values/doublevalueleafdelta.h" // the owner's class
#include "param/values/leafcompanion.h"        // the companion template

namespace hmi {
namespace param {

// The companion of a DoubleValueLeafDelta built with ownTraits: shows the
// owner's value and unit as they are.
using DoubleValueLeafDeltaCompanion = LeafCompanion<ComputedLeaf<DoubleValueLeafDelta>>;

} // namespace param
} // namespace hmi
