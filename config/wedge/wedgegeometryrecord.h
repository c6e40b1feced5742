#pragma once

#include "support/pointtypes.h" // the position is held by value

#include <QtGlobal>

// What the ultrasonic computations take of a probe's wedge. Lengths in
// millimetres, velocity in mm/µs; the angles are radians, written by the
// wedge variants that complete the record.
struct WedgeGeometryRecord
{
    bool hasWedge = false;
    qint32 contactSurface = 0;
    double height = 0.0;
    double backHeight = 0.0;
    double width = 0.0;
    double length = 0.0;
    double cutAngle = 0.0;
    double refractedAngle = 0.0;
    double roofAngle = 0.0;
    double probeBackDistance = 0.0;
    double probeSideDistance = 0.0;
    double radius = 0.0;
    double velocity = 0.0;
    double reserved = 0.0;
    double probeInset = 0.0;
    Point3D position = zeroPoint3D;
};
