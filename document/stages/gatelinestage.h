#pragma once

#include "document/stages/decodingstage.h" // base class

// Reduces each frame to one line of values, one per beam of the group or
// gateLineLength values spread over the beams (resampleGateLine): the
// sample at the position that gate chain B finds on the beam, both chains
// following the synchronisation gate. The line also carries, per value, the
// beam it came from (sourceIndices) and the positions both chains found
// (gateAIndices, gateBIndices), from which times of flight and thicknesses
// follow. A beam on which either chain finds nothing holds kNotFound. A
// null frame, a frame without the group and a line of no values give a
// null block. With fixedLayout the group's sample area is read as
// fixedBeamCount rows of fixedSamplesPerBeam samples instead, each row's
// value its largest sample in the first gate of chain B.
class GateLineStage : public DecodingStage
{
    Q_OBJECT

public:
    // A value whose gate found nothing.
    static constexpr qint16 kNotFound = 32755;

    using DecodingStage::DecodingStage;

public slots:
    void slotFrame(const FrameRecord &frame) override;

private:
    // The detections and values of a frame's beams or rows, in their order.
    struct Line
    {
        QVector<qint16> values;
        QVector<qint32> gateA;
        QVector<qint32> gateB;
    };

    Line beamLine(const GroupHeader &group) const;
    Line fixedLayoutLine(const GroupHeader &group) const;
    // The line in output order, resampled or (reversed) one value a beam.
    SampleBlock outputOf(const Line &line, const GroupHeader &group) const;
};
