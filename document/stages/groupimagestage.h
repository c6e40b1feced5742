#pragma once

#include "document/stages/decodingstage.h" // base class

// Turns each frame into the image of one group: every beam of the group,
// beam after beam, in one block. The plain and fixed images are windows onto
// the frame record; a group with more samples than expected is trimmed to
// the expected count, one with fewer gives a null block. A multiplexed
// recording is rebuilt into one row per beam from the first A-scan of each
// recorded beam, and with the synchronisation gate aligned every beam is
// shifted onto the gate's target. Rows that the recording does not hold are
// zeros; nothing is read outside the group.
class GroupImageStage : public DecodingStage
{
    Q_OBJECT

public:
    using DecodingStage::DecodingStage;

    bool hasMoreSamplesThanExpected(const GroupHeader &group) const;
    bool hasFewerSamplesThanExpected(const GroupHeader &group) const;

public slots:
    void slotFrame(const FrameRecord &frame) override;

private:
    // The image of a group of other than the expected samples, or of a
    // multiplexed recording.
    SampleBlock groupImage(const FrameRecord &frame, const GroupHeader &group) const;
    // Lays the window onto the whole group's samples.
    void layWindow(const FrameRecord &frame, const GroupHeader &group);
    SampleBlock multiplexedImage(const FrameRecord &frame, const GroupHeader &group) const;
    // Into `image` (emitted while it lives), or a null block.
    SampleBlock synchronisedImage(const FrameRecord &frame, const GroupHeader &group, SampleBlock &image) const;

    // The plain image last emitted. Between frames it points into a frame
    // that may be gone: it is only ever moved onto the next one.
    SampleBlock m_window;
};
