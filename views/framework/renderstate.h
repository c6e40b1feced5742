#pragma once

#include "views/framework/renderreadout.h" // embedded
#include "views/framework/renderstep.h"    // the render list, embedded

#include <QTimer>

#include <atomic> // the render thread's flag, embedded

// What a view's renderings share between the view and its render thread:
// the render list that the view's render passes build, what the last
// rendering drew, the render mode and last stage kind of the view's chain,
// the overlay mode,
// what it tells the cursors' readout, the render-busy flag (set while the widget must paint nothing) and the
// single-shot timer that coalesces the redraws of some view types. Owned by
// the view, read and written under the view lock.
class RenderState
{
public:
    // The render mode is the stage kind of the chain's first stage.
    RenderState(int renderMode, int lastStageKind);

    RenderState(const RenderState &) = delete;
    RenderState &operator=(const RenderState &) = delete;

    RenderList renderList;
    RenderInput renderData;
    int renderMode = 0;
    int lastStageKind = 0;
    // What the last rendering tells the cursors' readout; the view type's
    // render request may say more than the base's values.
    RenderReadout readout;
    // 0 to 4.
    int overlayMode = 0;
    bool renderBusy = true;
    // Set by the render thread when it has asked the view to look at the
    // end of its renderings, cleared by the view when it does: one request
    // in flight, however many frames a rendering draws.
    std::atomic<bool> renderEndAsked{false};
    QTimer redrawTimer;
};
