#pragma once

#include "computedleaf.h"             // base template of the companion
#include "doublevalueleafbravo.h"     // the owner's class
#include "leafcompanion.h"            // the companion template
#include "storedtimeunitconversion.h" // its conversion

namespace hmi {
namespace param {

template <>
struct ComputedLeafBase<DoubleValueLeafBravo>
{
    using type = DoubleValueLeafBravo;
};

// The companion of a DoubleValueLeafBravo built with ownTraits: shows the
// time in nanoseconds, microseconds or seconds, as setUnit chose.
using DoubleValueLeafBravoCompanion = LeafCompanion<ComputedLeaf<DoubleValueLeafBravo>, StoredTimeUnitConversion>;

} // namespace param
} // namespace hmi
