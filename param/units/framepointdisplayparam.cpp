#include "param/units/framepointdisplayparam.h"

#include "param/core/coordinateframe.h"
#include "param/core/framechain.h"

namespace {
const QLatin1String kFramePointSuffix("Framed");
} // namespace

void FramePointDisplayParam::watchInputs(hmi::param::Param *node, hmi::param::Leaf *source)
{
    hmi::param::CoordinateFrame::watchChain(source->frameChain(), node);
}

bool FramePointDisplayParam::recompute()
{
    // A changed frame may have a new parent: follow the chain as it stands.
    if (source())
        watchInputs(this, source());
    return UnitDisplayParam::recompute();
}

FramePointDisplayParam *createFramePointDisplay(hmi::param::ValueLeaf<hmi::param::Vector3DKind> *point)
{
    hmi::param::ParamLocker locker;
    return new FramePointDisplayParam(point, point->objectName() + kFramePointSuffix, point);
}
