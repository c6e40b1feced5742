// Waiting for a view's render thread to draw its current layout.
#pragma once

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/renderstep.h"

#include "common/waituntil.h"

#include <QCoreApplication>

// True once the view has drawn a rendering of frames under its current
// generation, which each layout starts anew; a request may take more than
// one turn of the render thread's queue, so nothing less tells it is done.
inline bool waitForRendering(HView &view)
{
    return waitUntil([&view] {
        QCoreApplication::processEvents();
        HViewLock lock(&view);
        const RenderInput &drawn = view.renderData();
        return drawn.generation == view.renderGeneration() && drawn.kind != RenderInput::Reset;
    });
}
