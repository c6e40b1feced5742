#pragma once

#include "param/units/displayconversions.h" // the unit tables
#include "param/units/unitsystem.h"         // the preference it follows

namespace hmi {
namespace param {

// A companion conversion whose display unit is chosen by the unit-system
// preference from one metric/imperial table; the companion's own unit is
// not used. Companions with it watch the preference.
template <const TwoUnitTable &Table>
struct UnitSystemConversion
{
    static constexpr bool followsUnitSystem = true;

    template <typename Value>
    static Value toDisplay(int, const Value &stored)
    {
        return isImperialDisplay() ? stored * Table.toImperial : stored;
    }
    template <typename Value>
    static Value fromDisplay(int, const Value &shown)
    {
        return isImperialDisplay() ? shown * Table.fromImperial : shown;
    }
    template <typename Owner>
    static int unitCode(int, const Owner &)
    {
        return isImperialDisplay() ? Table.imperialCode : Table.metricCode;
    }
};

// Lengths in mm or in.
using LengthUnitConversion = UnitSystemConversion<kLengthUnits>;
// Quantities per length (dB/mm or dB/in): the length factor's reciprocal.
using PerLengthUnitConversion = UnitSystemConversion<kDecibelPerLengthUnits>;

} // namespace param
} // namespace hmi
