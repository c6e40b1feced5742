/*
 * Decides in one place which of two ranges a screen side shows, and runs only the callback of that
 * range.
 */
#include "views/types/siderange.h"

SideRange sideRange(int side, int layoutMode)
{
    switch (layoutMode) {
    case 0:
    case 1:
        // Any side other than 1 is treated as side 2, here and in the modes below.
        return side == 1 ? SideRange::Lead : SideRange::Cross;
    case 2:
    case 3:
        return side == 1 ? SideRange::Cross : SideRange::Lead;
    default:
        return SideRange::Neither;
    }
}

void rangeOfSide(int side, int layoutMode, float &start, float &end, const RangeOperation &lead,
                 const RangeOperation &cross)
{
    switch (sideRange(side, layoutMode)) {
    case SideRange::Lead:
        lead(start, end);
        break;
    case SideRange::Cross:
        cross(start, end);
        break;
    case SideRange::Neither:
        break;
    }
}
