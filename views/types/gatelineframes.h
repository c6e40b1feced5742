#pragma once

#include "views/framework/hview.h" // HView::StageList
#include "views/framework/renderstagekind.h"

class FrameDecoder;

// The chain of the fixed-zoom views whose frames are the gate lines of
// their master's chain: each frame becomes the line of its beams' gate
// peaks, and the frames of a rendering are gathered. The line is laid out
// as one run of the view's sample image, so that every entry of the run
// holds a beam's value.
namespace gatelineframes {

const HView::StageList &stages();

// Lines of one value a beam when a run of the image holds perFrame = beams
// values; otherwise the beams spread over perFrame values, the nearest beam
// at each, in the decoder's beam direction.
void fitLineToRun(FrameDecoder &decoder, int beams, int perFrame);

} // namespace gatelineframes
