/*
 * Supplies the shared two-stage chain that forms gate lines and gathers them, and sizes a line to
 * the image run it fills.
 */
#include "views/types/gatelineframes.h"

#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"

#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/gatelinestage.h"

namespace gatelineframes {

const HView::StageList &stages()
{
    static const HViewStage<GateLineStage, GateStageKind> lines;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const HView::StageList list{&lines, &frames};
    return list;
}

void fitLineToRun(FrameDecoder &decoder, int beams, int perFrame)
{
    // With 64 beams and a run of 128 values, the line is resampled to 128.
    decoder.resampleGateLine = perFrame != beams;
    decoder.gateLineLength = perFrame;
}

} // namespace gatelineframes
