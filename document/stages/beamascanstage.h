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

protected:
    // The group of the request, in one walk of the frame; a null header
    // where FrameDecoder::isOutOfRange holds or the group is not found.
    GroupHeader requestedGroup(const FrameRecord &frame) const;
    // A-scan `beam` as the recording's layout places it (plain, fixed or
    // multiplexed), pointing into the frame; a block of zeros for a selected
    // beam that was not recorded, a null block for one the group does not
    // hold.
    SampleBlock recordedAScan(const FrameRecord &frame, const GroupHeader &group, qint64 beam) const;
    // The beams the layout addresses: the selected or fixed count, but no
    // more than the group can hold, else the group's (capped).
    qint32 layoutBeamCount(const GroupHeader &group) const;
    // Emits the block, with samples of its own when the decoder asks for a
    // copy.
    void emitBlock(const SampleBlock &block);

private:
    // Where an A-scan lies in the group's sample area.
    struct Placement
    {
        qint64 start = 0;
        qint64 count = 0;
        // False for a request that addresses no A-scan.
        bool addressed = false;
        // False for a selected beam that was not recorded.
        bool recorded = true;
    };
    Placement placementOf(const GroupHeader &group, qint64 beam) const;
    // Emits a copy of the run, made straight from the frame; a null block
    // when the run does not lie wholly inside the group's samples.
    void emitCopyOfRun(const FrameRecord &frame, const GroupHeader &group, qint64 start, qint64 count);
    SampleBlock synchronisedAScan(const FrameRecord &frame, const GroupHeader &group) const;

    // The copy last emitted with copySamples: always samples of its own.
    SampleBlock m_copy;
    // The window last laid on a frame's A-scan.
    SampleBlock m_window;
};
