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

// Whether the tree keeps the unit-system preference: its root holds the
// preferences. A configuration read on its own has none.
bool keepsUnitSystem();
// The preference shows imperial units; false where the tree keeps none.
bool showsImperialWhereKept();
// Makes the node watch the preference where the tree keeps one.
void watchUnitSystemWhereKept(Param *node);

// As UnitSystemConversion, but in a tree without the preference the metric
// unit is shown and nothing is watched; companions with it watch the
// preference where there is one.
template <const TwoUnitTable &Table>
struct KeptUnitSystemConversion
{
    static constexpr bool followsKeptUnitSystem = true;

    template <typename Value>
    static Value toDisplay(int, const Value &stored)
    {
        return showsImperialWhereKept() ? stored * Table.toImperial : stored;
    }
    template <typename Value>
    static Value fromDisplay(int, const Value &shown)
    {
        return showsImperialWhereKept() ? shown * Table.fromImperial : shown;
    }
    template <typename Owner>
    static int unitCode(int, const Owner &)
    {
        return showsImperialWhereKept() ? Table.imperialCode : Table.metricCode;
    }
};

// Lengths in mm or in.
using LengthUnitConversion = UnitSystemConversion<kLengthUnits>;
using KeptLengthUnitConversion = KeptUnitSystemConversion<kLengthUnits>;
// Quantities per length (dB/mm or dB/in): the length factor's reciprocal.
using PerLengthUnitConversion = UnitSystemConversion<kDecibelPerLengthUnits>;

} // namespace param
} // namespace hmi
