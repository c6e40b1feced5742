#pragma once

#include "computedleaf.h"    // base template of the companion
#include "doubleleaftheta.h" // the owner's class
#include "leafcompanion.h"   // the companion template

template <>
struct hmi::param::ComputedLeafBase<DoubleLeafTheta>
{
    using type = DoubleLeafTheta;
};

// The companion of a DoubleLeafTheta built with ownTraits: shows the owner's
// value and unit as they are.
using DoubleLeafThetaCompanion = hmi::param::LeafCompanion<hmi::param::ComputedLeaf<DoubleLeafTheta>>;
