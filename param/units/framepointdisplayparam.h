#pragma once

#include "param/units/framepointconversion.h" // its conversion
#include "param/units/unitdisplayparam.h"     // base template
#include "param/values/vectorleaves.h"        // the source class

#include <limits>

// Shows a point given in the coordinates of its source's chain of
// coordinate frames mapped through that chain. It watches the source and
// every frame of the chain, so a change of any of them makes it dirty and
// tells its observers; the next mapping follows the chain as it then stands
// (a frame added later is watched from then on). Its limits, default and
// step are the source's; its edit limits are mapped.
class FramePointDisplayParam
    : public hmi::param::UnitDisplayParam<FramePointDisplayParam, hmi::param::ValueLeaf<hmi::param::Vector3DKind>,
                                          hmi::param::FramePointConversion>
{
    HMI_PARAM_TYPE(FramePointDisplayParam, hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::Vector3DKind>>)

public:
    static constexpr double lowerSentinel = std::numeric_limits<double>::lowest();
    static void watchInputs(hmi::param::Param *node, hmi::param::Leaf *source);

    using UnitDisplayParam::UnitDisplayParam;

protected:
    bool recompute() override;
};

// A display of the point, a child of the point named after it.
FramePointDisplayParam *createFramePointDisplay(hmi::param::ValueLeaf<hmi::param::Vector3DKind> *point);
