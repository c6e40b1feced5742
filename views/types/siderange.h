#pragma once

#include <functional>

// What a screen side of a view of two ranges shows by the layout mode: side 1
// (across) the view's lead range in layout modes 0 and 1 and its cross range
// in modes 2 and 3, side 2 the other way round, neither in any other mode.
enum class SideRange {
    Lead,
    Cross,
    Neither
};

SideRange sideRange(int side, int layoutMode);

// How a view reckons one of its ranges.
using RangeOperation = std::function<void(float &start, float &end)>;

// The range of a screen side: lead or cross by what the side shows; other
// layout modes write nothing.
void rangeOfSide(int side, int layoutMode, float &start, float &end, const RangeOperation &lead,
                 const RangeOperation &cross);
