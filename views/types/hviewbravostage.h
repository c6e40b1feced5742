#pragma once

#include "document/stages/decodingstage.h" // base class

// The decoding stage of the beam cross-section view: each frame becomes one
// block of the samples of every beam of the decoder's group, beam after beam.
// A frame that the store does not hold, or that does not hold the group,
// gives a null block, which the view draws as no data.
class HViewBravoStage : public DecodingStage
{
    Q_OBJECT

public:
    using DecodingStage::DecodingStage;

public slots:
    void slotFrame(const FrameRecord &frame) override;
};
