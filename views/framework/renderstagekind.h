#pragma once

#include <QtGlobal>

// The kind of a stage in a view's chain (HViewStageDescriptor::stageKind).
// The render mode of a view is the kind of its chain's first stage, and the
// readout and the line rules choose by it and by the last stage's kind.
enum RenderStageKind : qint32 {
    // Decodes each frame into the blocks the view draws: the render mode of
    // the A-scan views, whose blocks hold a frame's beams one after the other.
    DecoderStageKind = 1,
    // Holds what the view shows last: the latest block, or a gathered table.
    HeldStageKind = 2,
    // Packs the lines of a top view side by side.
    LineStageKind = 3,
    // Gate detections of each frame, packed side by side as the lines are.
    GateStageKind = 4,
    // Collects the blocks of a batch of frames.
    CollectorStageKind = 5,
    // Extracts one beam's A-scan.
    BeamStageKind = 6,
};
