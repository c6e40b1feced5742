#pragma once

#include "support/pointtypes.h" // the point types of the signatures

// Points of the line through p and q in the x–z plane. A line parallel to
// the depth asked for (horizontal for a depth, vertical for an x) never
// reaches it: the answer is then not a number, which the computation
// refuses as a law that is not finite.

// The x at which the line reaches the depth z.
double xOnLineAtDepth(const Point3D &p, const Point3D &q, double z);
// The depth at which the line reaches x.
double zOnLineAtX(const Point3D &p, const Point3D &q, double x);
