#pragma once

#include "document/stages/decodingstage.h" // base class
#include "document/stages/sharedpassworker.h"

// Turns one group of each frame into the pixels of a beam image: for every
// pixel list of the decoder (the source sample positions that fall on the
// pixel) the strongest source sample, with its position as the pixel's
// source index. Sources are the group's samples, a fixed layout of them, or
// the pulse-echo beams of a multiplexed full-matrix recording; a source
// position beyond the frame's samples is skipped, so a frame of another
// recording never reads outside itself. The pixels are computed in chunks
// shared with a thread of the stage's own (SharedPassWorker); the stage
// returns only when all are done.
class BeamImageStage : public DecodingStage
{
    Q_OBJECT

public:
    // The chunks a frame's pixels are cut into: few enough that taking one
    // costs little beside its lists, enough that the caller waits for no
    // more than a small share when the worker is late.
    static constexpr int kPassChunks = 16;

    using DecodingStage::DecodingStage;

public slots:
    void slotFrame(const FrameRecord &frame) override;

protected:
    // The pixels of the frame, as slotFrame emits them: a null block for no
    // frame, no pixel lists or no such group.
    SampleBlock pixelsOf(const FrameRecord &frame) const;

private:
    // Pixels [first, last) of the output, from the source block.
    void pixelPass(int first, int last, const SampleBlock &source, const QVector<qint32> &shifts, quint32 beamLength,
                   qint16 *values, qint32 *sources) const;

    // Mutable: the thread is how a pass runs, not what the stage holds.
    mutable SharedPassWorker m_sharedPass;
};
