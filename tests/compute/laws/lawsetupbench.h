#pragma once

// A law table laid out as the calculator lays it out before the generator
// runs: every law holds one element per element of its side's probe, the
// elements of its window active, and each side's reference point the mean
// of its active elements.

#include "compute/laws/lawsetup.h"
#include "compute/laws/probeplacement.h"

#include <cmath>

#include <memory>

// The sector probe of the tests: 64 elements 0.5 mm wide 0.1 mm apart.
inline ProbeDescription benchLinearArray(int elements = 64)
{
    ProbeDescription d;
    d.elementCount = elements;
    d.columns = elements;
    d.rows = 1;
    d.elementWidth = 0.5;
    d.elementLength = 10.0;
    d.gapX = 0.1;
    d.frequency = 5.0;
    return d;
}

// The same on a flat wedge of the angle (radians), 2.33 mm/µs, whose face
// starts 5 mm above the part.
inline ProbeDescription benchWedgeArray(double wedgeAngle, int elements = 64)
{
    ProbeDescription d = benchLinearArray(elements);
    d.hasWedge = true;
    d.contactSurface = ProbeDescription::FlatContact;
    d.wedgeAngle = wedgeAngle;
    d.height2 = 5.0;
    d.height1 = 5.0 + 45.0 * std::tan(wedgeAngle);
    d.extentA = 12.0;
    d.extentB = 50.0;
    d.wedgeVelocity = 2.33;
    return d;
}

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
