#pragma once

#include "compute/laws/beamsetparams.h" // held by value
#include "compute/laws/focallaw.h"      // FocalLaws
#include "compute/laws/placedprobe.h"   // held by value

#include <QVector>

// What one focal-law computation works on: its parameters, the scan's law
// table it fills, and its two placed probes, transmit first and receive
// second (the same probe twice for a one-probe scan). The calculator makes
// it, and its law generator driver and the generators share it.
struct LawSetup
{
    enum Side : int {
        TransmitSide = 0,
        ReceiveSide = 1,
    };

    LawSetup(const BeamSetParams &parameters, FocalLaws &lawTable, const QVector<PlacedProbe> &probeSides)
        : params(parameters)
        , laws(lawTable)
        , sides(probeSides)
    {
    }

    BeamSetParams params;
    // Owned by the scan; outlives the computation.
    FocalLaws &laws;
    QVector<PlacedProbe> sides;
};
