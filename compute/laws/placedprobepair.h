#pragma once

#include "compute/laws/placedprobe.h" // held by value

// The two probes an imported law is applied to: the receiving probe in its
// own frame, the transmitting one placed in the receiving one's.
struct PlacedProbePair
{
    PlacedProbe receive;
    PlacedProbe transmit;
    // The transmitting probe faces the receiving one: an imported law's
    // point is then taken in the transmitting probe's frame, mirrored.
    bool mirrored = false;
};

// Throws as placeProbe does when a description cannot be placed.
PlacedProbePair makePlacedProbePair(const ProbeDescription &transmit, const ProbeDescription &receive,
                                    double partVelocity, bool mirrored);
