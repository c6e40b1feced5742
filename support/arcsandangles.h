#pragma once

#include "support/pointtypes.h" // the point types of the signatures

// Arcs, angles and signed arc lengths. Angles are in radians.

// The length of the arc of radius r under a chord c: 2 r asin(c / 2r).
// Throws std::runtime_error when the chord is longer than the diameter.
double arcLengthFromChord(double radius, double chord);

// The centre of the circle of the radius through a and b, on the side that
// the direction (perpendicular to the chord) points to. Throws
// std::runtime_error when the radius is below half the chord; a zero
// direction gives a centre that is not a number.
Point3D arcCentre(const Point3D &a, const Point3D &b, double radius, const Point3D &direction);

// The unsigned angle between two vectors, 0 to pi; robust against cosines
// that rounding pushes beyond +-1.
double angleBetween(const Point3D &u, const Point3D &v);
double angleBetween2D(const Point2D &u, const Point2D &v);

// |u| times the angle from u to v: positive when v turns counter-clockwise
// from u, judged on x and y; negative when it turns clockwise or is
// collinear.
double signedArcLength(const Point3D &u, const Point3D &v);
// signedArcLength(a - vertex, b - vertex).
double angleAtVertex(const Point3D &vertex, const Point3D &a, const Point3D &b);
double angleAtVertex2D(const Point2D &vertex, const Point2D &a, const Point2D &b);

// The radial depth from the outer surface of a circular wall (outer radius c,
// thickness a) to its inner surface along a ray entering at (-c, 0) with
// the direction angle beta: |X - (-c, 0)| cos beta for the first crossing X
// with the inner circle; -1 when the ray misses it.
double depthToInnerCircle(double wall, double beta, double radius);
