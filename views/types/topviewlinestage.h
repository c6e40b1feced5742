#pragma once

#include "document/stages/decodingstage.h" // base class

// The decoding stage of the top view: it turns each frame into one value
// per line of the view, the sample of largest magnitude among the samples of
// the frame's group that the decoder's line list places on that line, and
// keeps where in the group that sample lies (its gate-B index, -1 for a line
// without samples), from which the depth is drawn. A line without samples,
// and every line of a frame that does not hold the group, is marked as no
// data; a frame that the store does not hold gives an
// empty block, so that the frames that follow keep their places.
class TopViewLineStage : public DecodingStage
{
    Q_OBJECT

public:
    using DecodingStage::DecodingStage;

public slots:
    void slotFrame(const FrameRecord &frame) override;
};
