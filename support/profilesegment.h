#pragma once

#include "support/pointtypes.h" // the segment's points are held by value

#include <QVector>

// The strip of the part, in the incidence plane of the probe, that one beam
// covers: between a start and an end boundary ray, and along the beam's axis
// between its near and far points. Angles are in radians from +z towards +x,
// a direction d(angle) being (sin, cos) in (x, z); every cos and sin member
// holds the cosine and sine of its angle, computed once by the builders.
// Adjacent segments of a profile share their joint.
struct ProfileSegment
{
    Point3D startPoint = Point3D::Zero();
    double startAngle = 0.0;
    double startCos = 1.0;
    double startSin = 0.0;
    Point3D endPoint = Point3D::Zero();
    double endAngle = 0.0;
    double endCos = 1.0;
    double endSin = 0.0;
    Point3D nearPoint = Point3D::Zero();
    Point3D farPoint = Point3D::Zero();
    double axisAngle = 0.0;
    double axisCos = 1.0;
    double axisSin = 0.0;
};

static_assert(sizeof(ProfileSegment) == 21 * sizeof(double), "a profile segment is 21 doubles");

// One segment per beam, in the order of the beams; implicitly shared and
// read-only once built.
using BeamProfile = QVector<ProfileSegment>;
