#pragma once

#include "document/stages/decodingstage.h" // base class

// The decoding stage of the C-scan: each frame becomes one value per beam of
// its group, what the decoder's second gate chain (the master's) finds on
// the beam. An amplitude picture takes the sample at the detection; in the
// level mode (fillSpanWithLevel) the picture shows depth, the span from the
// first chain's detection (the reference's, 0 without one) to the master's
// as a level of kSpanLevel over the beam's samples. Beams count from the
// lowest x: with reverseBeams set the last beam comes first. A beam on
// which a gate finds nothing holds the no-detection code; a frame without
// the group, or a decoder without an enabled master gate, holds the no-data
// code on every beam; a frame that the store does not hold gives an empty
// block, so that the frames that follow keep their places.
class CScanGateStage : public DecodingStage
{
    Q_OBJECT

public:
    // The level of a span as long as the beam.
    static constexpr double kSpanLevel = 32000.0;

    using DecodingStage::DecodingStage;

public slots:
    void slotFrame(const FrameRecord &frame) override;
};
