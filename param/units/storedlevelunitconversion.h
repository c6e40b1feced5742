#pragma once

namespace hmi {
namespace param {

class Param;

// The conversion of a companion that shows a level stored as a linear
// quantity in a unit it stores itself: plainly (26, also before a unit is
// chosen), in decibels (13) or as a length in mm (2) or in (8).
struct StoredLevelUnitConversion
{
    static double toDisplay(int unit, const double &stored);
    static double fromDisplay(int unit, const double &shown);
    template <typename Owner>
    static int unitCode(int unit, const Owner &)
    {
        return shownUnit(unit);
    }
    static int shownUnit(int unit);
    // Throws HException code 5 naming the holder and the unit for any code
    // but 2, 8, 13 and 26.
    static void acceptUnit(const Param &holder, int unit);
};

} // namespace param
} // namespace hmi
