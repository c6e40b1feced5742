#pragma once

#include "support/optional.h"   // the result may be absent
#include "support/pointtypes.h" // the point types of the signatures

// The direction transmitted through a surface by Snell's law in vector form.
// d is the unit incoming direction, n the unit surface normal, eta the ratio
// sin(transmitted angle) / sin(incident angle) of the two media (the ratio of
// their velocities, second over first). Either orientation of n is accepted.
// Empty on total internal reflection.
Optional<Point2D> refractDirection(const Point2D &d, const Point2D &n, double eta);
