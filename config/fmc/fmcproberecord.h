#pragma once

#include "config/tfm/probepositionrecord.h"   // held by value
#include "config/wedge/wedgegeometryrecord.h" // held by value

#include "param/values/raypathworkspace.h" // held by value

#include <QtGlobal>

class PartConfig;
class ProbeConfig;

// The profile of the part under a probe, as the reconstruction's checks
// read it: its kind (0 a profile drawn from points, 1 the part section's
// own geometry), its number of segments, whether it is curved, the part's
// outer radius (p), the radius of the wedge's contact face (q) and the wall
// thickness (r).
struct FmcProfileRecord
{
    static constexpr qint32 pointProfile = 0;
    static constexpr qint32 sectionProfile = 1;

    qint32 kind = sectionProfile;
    qint32 count = 1;
    bool curved = false;
    double p = 0.0;
    double q = 0.0;
    double r = 0.0;
};

// What the reconstruction takes of one probe of an FMC scan: its element
// count, its wedge's geometry record, where its array lies against the TFM
// box, the faces of its elements where it places them (on a wedge in the
// wedge's frame, else seen from the array's centre) and the profile of the
// part under it.
struct FmcProbeRecord
{
    qint32 elementCount = 0;
    WedgeGeometryRecord wedge;
    ProbePositionRecord position;
    hmi::param::RayPathWorkspace elements;
    FmcProfileRecord profile;
};

// Fills the record of the probe on the part (the part may be null: a flat
// profile of no thickness); false while the probe's wedge has an invalid
// member.
bool fillFmcProbeRecord(FmcProbeRecord &record, ProbeConfig *probe, const PartConfig *part);
