#pragma once

#include "document/stages/decodingstage.h" // base class

// The decoding stage of the beam top views: each frame becomes one band of
// values across its beams, the value of a beam being where its echo lies
// (its sample index) while the decoder's depth flag is set, else how strong
// it is (its level). With the depth flag each row also carries, as its
// source index, the sample over the laws (law index times samples per law,
// plus the sample's index). The echo is what the master's gate chain (the
// decoder's second chain, when its last gate is on) detects, else the beam's
// sample of largest magnitude. With the line resampled (resampleGateLine)
// the band has gateLineLength rows, row i showing beam i x beams / rows,
// else one row a beam. A frame that the store does not hold, or that does
// not hold the group, gives a band of no data, so that the frames that
// follow keep their places; so does a beam whose gate finds nothing.
class HViewTangoStage : public DecodingStage
{
    Q_OBJECT

public:
    using DecodingStage::DecodingStage;

    // The rows of a band for a frame of the beams: the resampled length,
    // or one a beam; none for a length below 1.
    int bandRows(int beams) const;

public slots:
    void slotFrame(const FrameRecord &frame) override;

private:
    // The echo of each beam: its sample index, -1 where there is none.
    QVector<qint32> echoes(const GroupHeader &group, const SampleBlock &samples, int beams, int perBeam) const;
};
