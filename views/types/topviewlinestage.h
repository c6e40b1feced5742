#pragma once

#include "document/stages/beamimagestage.h" // base class

// The decoding stage of the top view: the beam image of the frame's group
// over the decoder's line lists (one value per line, the sample of largest
// magnitude that the list places on the line), to which it adds what the
// top view draws from: where in the group each value lies, as its gate-B
// index (-1 for a line without samples), from which the depth is drawn. A
// line without samples, and every line of a frame that does not hold the
// group, is marked as no data; a frame that the store does not hold gives
// an empty block, so that the frames that follow keep their places.
class TopViewLineStage : public BeamImageStage
{
    Q_OBJECT

public:
    using BeamImageStage::BeamImageStage;

public slots:
    void slotFrame(const FrameRecord &frame) override;
};
