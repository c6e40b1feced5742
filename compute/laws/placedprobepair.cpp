/*
 * Builds the receiving probe first, because the transmitting one is placed relative to the
 * description that the receiver's placement keeps.
 */
#include "compute/laws/placedprobepair.h"

namespace {

void placedProbeMake(PlacedProbe &probe, const ProbeDescription &description, const ProbeDescription *reference,
                     double partVelocity, qint32 mirrored)
{
    probe.description = description;
    placeProbeDefault(probe.placement, probe.description, reference, true);
    probe.partVelocity = partVelocity;
    probe.mirrored = mirrored;
    // On a wedge, placing leaves the centroid at the middle of the wedge; this resets it to the
    // mean of the element centres.
    arrayCentre(probe.placement);
}

} // namespace

PlacedProbePair makePlacedProbePair(const ProbeDescription &transmit, const ProbeDescription &receive,
                                    double partVelocity, bool mirrored)
{
    PlacedProbePair pair;
    placedProbeMake(pair.receive, receive, nullptr, partVelocity, 0);
    placedProbeMake(pair.transmit, transmit, &pair.receive.placement.description, partVelocity, mirrored ? 1 : 0);
    pair.mirrored = mirrored;
    return pair;
}
