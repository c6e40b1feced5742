/*
 * Sets the chain's two stage kinds and makes the redraw timer single-shot.
 */
#include "views/framework/renderstate.h"

RenderState::RenderState(int renderMode, int lastStageKind)
    : renderMode(renderMode)
    , lastStageKind(lastStageKind)
{
    redrawTimer.setSingleShot(true);
}
