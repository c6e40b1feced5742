#include "param/core/framechain.h"

#include "param/core/coordinateframe.h"
#include "param/core/paramlocker.h"
#include "param/core/worldframe.h"

namespace hmi {
namespace param {

namespace {
// Constant-initialised, so it is usable before any dynamic initialisation.
FrameChain g_worldChain;
} // namespace

namespace ParamSys {

CoordinateFrame *worldFrame()
{
    return g_worldChain.first;
}

void createWorldFrame()
{
    ParamLocker locker;
    if (!g_worldChain.first)
        g_worldChain.first = new CoordinateFrame(nullptr, QStringLiteral("WorldFrame"));
}

void destroyWorldFrame()
{
    ParamLocker locker;
    // The chain is emptied first, so that nothing maps through a frame
    // being deleted.
    CoordinateFrame *frame = g_worldChain.first;
    g_worldChain.first = nullptr;
    delete frame;
}

} // namespace ParamSys

const FrameChain &FrameChain::identity()
{
    return g_worldChain;
}

} // namespace param
} // namespace hmi
