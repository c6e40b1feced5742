#pragma once

#include "param/units/storedvelocityunitconversion.h" // its conversion
#include "param/values/computedleaf.h"                // base template of the companion
#include "param/values/doubleleafiota.h"              // the owner's class
#include "param/values/leafcompanion.h"               // the companion template

// The companion of a DoubleLeafIota built with ownTraits: shows the value
// in the unit that setUnit chose.
using DoubleLeafIotaCompanion =
    hmi::param::LeafCompanion<hmi::param::ComputedLeaf<DoubleLeafIota>, hmi::param::StoredVelocityUnitConversion>;
