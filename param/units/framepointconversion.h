#pragma once

#include "support/pointtypes.h" // Point3D is passed by value

namespace hmi {
namespace param {

class DisplayAdaptor;

// A point given in the coordinates of the inner leaf's chain of coordinate
// frames, shown mapped through that chain and typed back through it; with
// two decimals and no unit. Without an inner leaf points pass unchanged.
struct FramePointConversion
{
    static Point3D toDisplay(const DisplayAdaptor &adaptor, const Point3D &stored);
    static Point3D fromDisplay(const DisplayAdaptor &adaptor, const Point3D &shown);
    static int decimals(const DisplayAdaptor &adaptor);
};

} // namespace param
} // namespace hmi
