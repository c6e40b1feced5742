#pragma once

// A law table laid out as the calculator lays it out before the generator
// runs: every law holds one element per element of its side's probe, the
// elements of its window active, and each side's reference point the mean
// of its active elements.

#include "compute/laws/lawsetup.h"
#include "compute/laws/probeplacement.h"

#include "common/sectorwedgeprobe.h"

#include <cmath>

#include <memory>

inline PlacedProbe benchPlaced(const ProbeDescription &description)
{
    PlacedProbe probe;
    probe.description = description;
    placeProbeDefault(probe.placement, description, nullptr, true);
    return probe;
}

struct LawSetupBench
{
    BeamSetParams params;
    FocalLaws laws;
    QVector<PlacedProbe> sides;

    // One probe for both sides.
    explicit LawSetupBench(const ProbeDescription &probe)
        : sides{benchPlaced(probe), benchPlaced(probe)}
    {
        params.partVelocity = 3.24;
        params.modeVelocity = 3.24;
        params.lastElement0 = params.lastElement1 = quint32(probe.elementCount - 1);
    }

    // Every law's window: the aperture from first + k × step (a linear
    // scan, step > 0), else the whole range of the side.
    void sizeTable(int count)
    {
        laws.resize(count);
        const bool linear = params.scanType == BeamSetParams::LinearScan && params.elementStep > 0;
        for (int k = 0; k < count; ++k) {
            FocalLaw &law = laws[k];
            sizeSide(law.transmit, sides.at(LawSetup::TransmitSide), params.firstElement0, params.lastElement0, k,
                     linear);
            sizeSide(law.receive, sides.at(LawSetup::ReceiveSide), params.firstElement1, params.lastElement1, k,
                     linear);
        }
    }

    std::shared_ptr<LawSetup> setup() { return std::make_shared<LawSetup>(params, laws, sides); }

private:
    void sizeSide(LawSide &side, const PlacedProbe &probe, quint32 first, quint32 last, int k, bool linear) const
    {
        side.elements.resize(probe.placement.elements().size());
        side.unfocused = params.unfocused;
        quint32 from = first;
        quint32 to = last;
        if (linear) {
            from = first + quint32(k) * params.elementStep;
            to = from + params.aperture - 1;
        }
        for (int e = 0; e < side.elements.size(); ++e)
            side.elements[e].active = quint32(e) >= from && quint32(e) <= to;
        side.referencePoint = activeElementsCentre(probe.placement, side.elements);
    }
};
