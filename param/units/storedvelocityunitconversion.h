#pragma once

namespace hmi {
namespace param {

class Param;

// The conversion of a companion that shows a velocity stored in mm/µs in a
// unit it stores itself: mm/µs (4, also as per µs, 21, and before a unit is
// chosen), mm/s (5, also as per s, 22), in/µs (10) or in/s (11).
struct StoredVelocityUnitConversion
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
    // but 4, 5, 10, 11, 21 and 22.
    static void acceptUnit(const Param &holder, int unit);
};

} // namespace param
} // namespace hmi
