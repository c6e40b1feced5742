#pragma once

#include "param/units/storedtimeunitconversion.h" // its conversion
#include "param/values/computedleaf.h"            // base template of the companion
#include "param/values/doublevalueleafbravo.h"    // the owner's class
#include "param/values/leafcompanion.h"           // the companion template

namespace hmi {
namespace param {

// The companion of a DoubleValueLeafBravo built with ownTraits: shows the
// time in nanoseconds, microseconds or seconds, as setUnit chose.
using DoubleValueLeafBravoCompanion = LeafCompanion<ComputedLeaf<DoubleValueLeafBravo>, StoredTimeUnitConversion>;

} // namespace param
} // namespace hmi
