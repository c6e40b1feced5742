#pragma once

#include "support/pointtypes.h" // the placement vectors are held by value

#include <QtGlobal>

struct ProbeRecord;

// One side's probe and wedge as the focal-law computation reads them:
// the element grid, the wedge that carries it and where the probe stands.
// Lengths in millimetres, angles in radians, velocities in mm/µs. The
// probe frame has x along the array, y across it and z into the part.
struct ProbeDescription
{
    // The shapes of the wedge's contact with the part: convex cylinders
    // have their axis inside the part, concave ones on the wedge's side.
    enum ContactSurface : qint32 {
        FlatContact = 0,
        ConvexAlongX = 1,
        ConvexAlongY = 2,
        ConcaveAlongX = 3,
        ConcaveAlongY = 4,
    };

    // The kinds of probe: the second one is taken by a linear scan only
    // when its caller allows it; the third has a near field that is not
    // that of a rectangular aperture.
    enum Kind : qint32 {
        LinearArray = 0,
        AllowedOnRequest = 1,
        NonRectangularAperture = 2,
    };

    // A Kind.
    qint32 kind = LinearArray;
    qint32 orientation = 0;
    // Must be columns × rows.
    qint32 elementCount = 0;
    qint32 columns = 0;
    qint32 rows = 0;
    double gapX = 0.0;
    double gapY = 0.0;
    double elementWidth = 0.0;
    double elementLength = 0.0;
    // Where the grid's first corner lies.
    double gridOffsetX = 0.0;
    double gridOffsetY = 0.0;
    // 0 to 7: the corner the numbering starts at and the direction it runs.
    qint32 numbering = 0;
    double frequency = 0.0;
    // Allows 1024 elements instead of 128.
    bool largeArray = false;

    bool hasWedge = false;
    // A ContactSurface.
    qint32 contactSurface = FlatContact;
    // The wedge's heights at its two ends.
    double height1 = 0.0;
    double height2 = 0.0;
    // The footprint: extentB along x, extentA along y.
    double extentA = 0.0;
    double extentB = 0.0;
    double extentC = 0.0;
    // The element face's tilt about y, and the second one about x.
    double wedgeAngle = 0.0;
    double secondWedgeAngle = 0.0;
    // Where the element grid lies on the wedge face.
    Point3D faceOffset = zeroPoint3D;
    double curvatureRadius = 0.0;
    double wedgeVelocity = 0.0;

    // The probe is turned by the angles about the pivot, then moved by the
    // offset.
    Point3D pivot = zeroPoint3D;
    Point3D rotation = zeroPoint3D;
    Point3D offset = zeroPoint3D;
};

// The description of the probe and wedge that a scan hands to the
// computations.
ProbeDescription probeDescriptionOf(const ProbeRecord &record);
