#pragma once

#include "param/units/storedlevelunitconversion.h" // its conversion
#include "param/values/computedleaf.h"             // base template of the companion
#include "param/values/doubleleafsigma.h"          // the owner's class
#include "param/values/leafcompanion.h"            // the companion template

// The companion of a DoubleLeafSigma built with ownTraits: shows the value
// in the unit that setUnit chose.
using DoubleLeafSigmaCompanion =
    hmi::param::LeafCompanion<hmi::param::ComputedLeaf<DoubleLeafSigma>, hmi::param::StoredLevelUnitConversion>;
