#pragma once

#include "document/stages/decodingstage.h" // base class

// Cuts one beam's A-scan out of each frame: beam beamIndex of group
// groupNumber, read plainly, from a fixed layout, from a multiplexed
// recording (every recorded beam a run of extraScansPerBeam + 1 A-scans,
// contiguous or chosen by the selection bits), or shifted so that its
// synchronisation echo lands on the gate's target. The block points into the
// frame unless the decoder asks for a copy. A request that addresses no
// beam, or an A-scan the group does not hold, gives a null block; a selected
// beam that was not recorded gives a block of zeros.
class BeamAScanStage : public DecodingStage
{
    Q_OBJECT

public:
    using DecodingStage::DecodingStage;

public slots:
    void slotFrame(const FrameRecord &frame) override;

private:
    SampleBlock synchronisedAScan(const FrameRecord &frame, const GroupHeader &group) const;
    SampleBlock multiplexedAScan(const FrameRecord &frame, const GroupHeader &group) const;

    // The copy last emitted with copySamples: always samples of its own.
    SampleBlock m_copy;
};
