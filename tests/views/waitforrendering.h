// Waiting for a view's render thread to draw its current layout.
#pragma once

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstep.h"

#include "common/waituntil.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>

// True once the view's render thread has served what was asked of it so
// far, and the GUI thread has taken what the thread sent meanwhile.
inline bool waitForRenderThread(HView &view)
{
    const auto served = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(view.renderThread(), [served] { *served = true; });
    const bool done = waitUntil([served] { return served->load(); });
    QCoreApplication::processEvents();
    return done;
}

// True once the view has drawn a rendering of frames under its current
// generation, which each layout starts anew, and the GUI thread has taken
// what the render thread sent with it (the cursors' readings). A request may
// take more than one turn of the render thread's queue, so nothing less
// tells it is done.
inline bool waitForRendering(HView &view)
{
    const bool drawn = waitUntil([&view] {
        QCoreApplication::processEvents();
        HViewLock lock(&view);
        const RenderInput &input = view.renderData();
        return input.generation == view.renderGeneration() && input.kind != RenderInput::Reset;
    });
    // The thread posts the rendering's delivery after drawing it.
    const bool delivered = waitForRenderThread(view);
    return drawn && delivered;
}

// True once the view's busy period is over: its render thread ended a
// rendering, and the view took that end on the GUI thread.
inline bool waitForFirstRendering(HView &view)
{
    return waitUntil([&view] {
        QCoreApplication::processEvents();
        return !view.renderState()->renderBusy;
    });
}
