#pragma once

namespace hmi {
namespace param {

class Param;

// The conversion of a companion that shows a time stored in microseconds in
// a unit it stores itself: nanoseconds (20), microseconds (21) or seconds
// (22). Any other stored unit shows microseconds.
struct StoredTimeUnitConversion
{
    static double toDisplay(int unit, const double &stored);
    static double fromDisplay(int unit, const double &shown);
    static int shownUnit(int unit);
    template <typename Owner>
    static int unitCode(int unit, const Owner &)
    {
        return shownUnit(unit);
    }
    // Throws HException code 5 naming the holder and the unit for any code
    // but 20, 21 and 22.
    static void acceptUnit(const Param &holder, int unit);
};

} // namespace param
} // namespace hmi
