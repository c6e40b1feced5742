#pragma once

#include "compute/laws/probeplacement.h" // held by value

// One side's probe of an imported law, placed where the scan puts it.
struct PlacedProbe
{
    ProbeDescription description;
    ProbePlacement placement;
    double partVelocity = 0.0;
    // 0 for the receiving probe; the pair's flag for the transmitting one.
    qint32 mirrored = 0;
};
