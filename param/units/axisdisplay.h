#pragma once

// Conversion kinds over the ultrasound axis, whose shown value depends on an
// axis mode: 0 the stored length there and back (doubled), 1 the stored
// length, 2 the time there and back, 3 the one-way time. The mode (an
// EnumLeaf<FourWayChoiceC>) and the sound velocity (a DoubleLeafIota, mm/µs)
// are leaves named kAxisModeName and kSoundVelocityName beside the shown
// leaf; other mode values convert nothing. When a neighbour cannot be
// found, or is of another class, the operations log one error line and
// answer 0 (conversions, unitCode) or 1 (decimals). Operations as in
// displayconversions.h.

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {

class DisplayAdaptor;

extern const char kAxisModeName[];
extern const char kSoundVelocityName[];

// A position along the axis, stored as a length in mm.
struct AxisPositionDisplay
{
    static double toDisplay(const DisplayAdaptor &adaptor, const double &stored);
    static double fromDisplay(const DisplayAdaptor &adaptor, const double &shown);
    static int unitCode(const DisplayAdaptor &adaptor);
    static int decimals(const DisplayAdaptor &adaptor);
};

// A rate per mm of the axis, shown per length or per µs; never doubled.
struct AxisRateDisplay
{
    static double toDisplay(const DisplayAdaptor &adaptor, const double &stored);
    static double fromDisplay(const DisplayAdaptor &adaptor, const double &shown);
    static int unitCode(const DisplayAdaptor &adaptor);
    static int decimals(const DisplayAdaptor &adaptor);
};

// Makes the adaptor observe the unit system, the sound velocity and the axis
// mode. A neighbour that cannot be found is logged and the other one is
// still watched.
void watchUnitSystemAndTwoSiblings(Param *adaptor);

} // namespace param
} // namespace hmi
