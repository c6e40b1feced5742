#pragma once

#include "support/pointtypes.h" // the ends are held by value

// The drawn segment of one focal law: its angle in radians, two tags that
// the views built on the focal-law graphs may set, and the segment's start
// and end in part coordinates (x, y, z). A fresh segment has angle 0, both
// tags 0 and both ends at the zero point.
struct BeamSegment
{
    double angle = 0.0;
    int firstTag = 0;
    int secondTag = 0;
    Point3D start = zeroPoint3D;
    Point3D end = zeroPoint3D;
};
