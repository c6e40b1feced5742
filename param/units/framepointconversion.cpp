/*
 * Maps points through the inner leaf's frame chain and back, keeping no state and reading the
 * chain anew on each call.
 */
#include "param/units/framepointconversion.h"

#include "param/core/coordinateframe.h"
#include "param/core/framechain.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/units/displayadaptor.h"

namespace hmi {
namespace param {

Point3D FramePointConversion::toDisplay(const DisplayAdaptor &adaptor, const Point3D &stored)
{
    // Held from fetching the inner leaf until the mapping is done, so both work on the same locked
    // state.
    ParamLocker locker;
    const Leaf *owner = adaptor.inner();
    return owner ? CoordinateFrame::mapPoint(owner->frameChain(), stored) : stored;
}

Point3D FramePointConversion::fromDisplay(const DisplayAdaptor &adaptor, const Point3D &shown)
{
    ParamLocker locker;
    const Leaf *owner = adaptor.inner();
    return owner ? CoordinateFrame::unmapPoint(owner->frameChain(), shown) : shown;
}

int FramePointConversion::decimals(const DisplayAdaptor &)
{
    return 2;
}

} // namespace param
} // namespace hmi
