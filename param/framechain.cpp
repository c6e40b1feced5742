#include "framechain.h"

#include "worldframe.h"

namespace hmi {
namespace param {

namespace {
CoordinateFrame *g_worldFrame = nullptr;
} // namespace

namespace ParamSys {

CoordinateFrame *worldFrame()
{
    return g_worldFrame;
}

void setWorldFrame(CoordinateFrame *frame)
{
    g_worldFrame = frame;
}

} // namespace ParamSys

const FrameChain &FrameChain::identity()
{
    // Filled on first use and never refreshed.
    static const FrameChain chain(ParamSys::worldFrame(), nullptr);
    return chain;
}

} // namespace param
} // namespace hmi
