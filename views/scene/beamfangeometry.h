#pragma once

#include "views/scene/beamquad.h"

#include "support/profilesegment.h" // the profile is read by value

#include <QVector3D>
#include <QVector>

// Where a scan's samples lie in the scene plane, from its beam profile:
// sample k of a beam at the middle of its share k of the beam's axis, from
// the near point to the far point, as (x, 0, z); and each beam's
// quadrilateral between its boundary rays and its near and far lines.
struct BeamFanGeometry
{
    QVector<QVector3D> points;
    QVector<BeamQuad> quads;

    // Empty for no beams or no samples per beam.
    static BeamFanGeometry of(const BeamProfile &profile, int samplesPerBeam);
};
