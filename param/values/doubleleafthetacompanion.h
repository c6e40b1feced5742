#pragma once

#include "param/values/computedleaf.h"    // base template of the companion
#include "param/values/doubleleaftheta.h" // the owner's class
#include "param/values/leafcompanion.h"   // the companion template

// The companion of a DoubleLeafTheta built with ownTraits: shows the owner's
// value and unit as they are.
using DoubleLeafThetaCompanion = hmi::param::LeafCompanion<hmi::param::ComputedLeaf<DoubleLeafTheta>>;
