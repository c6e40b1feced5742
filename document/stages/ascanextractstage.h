#pragma once

#include "document/stages/beamascanstage.h" // base class

// Turns a frame into the A-scan of one beam, found where the recording's
// layout puts it (plain, fixed or multiplexed, as the beam A-scan stage reads
// it) and straightened on its lateral wave first when the decoder asks for
// it. With an empty second gate chain the output is the beam itself
// (pointing into the frame unless the decoder asks for a copy or
// straightens it); otherwise it is a new block holding the span between the
// detections of the two chains, followed by "no data", with statistics of
// the span over all beams of the layout in its decode info. The beam is
// never shifted onto its synchronisation echo here: the A-scan views move
// their axis to the interface themselves. A frame that cannot deliver the
// beam, or whose gates or tracking window reach beyond the A-scan, gives an
// empty block.
class AScanExtractStage : public BeamAScanStage
{
    Q_OBJECT

public:
    // The "no data" code after the span.
    static constexpr qint16 kNoData = 0x7ff3;
    // The level of a span as long as the A-scan, in the level mode.
    static constexpr double kSpanLevel = 32000.0;

    using BeamAScanStage::BeamAScanStage;

public slots:
    void slotFrame(const FrameRecord &frame) override;

private:
    // The last gate's detection along the chain, windows relative to the
    // beam's synchronisation index; 0 for an empty chain.
    qint32 evaluateChain(const SampleBlock &block, const QList<GateSettings> &chain, quint32 syncIndex) const;
    // The beam's synchronisation index: 0 with the sync gate off, its
    // window's end where it finds nothing.
    qint32 syncIndex(const SampleBlock &block) const;
    void emitSpan(const FrameRecord &frame, const GroupHeader &group, const SampleBlock &beam, qint32 sync, qint32 a,
                  bool chainAFound);
};
