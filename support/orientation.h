#pragma once

#include "support/pointtypes.h" // the point types of the signatures

// Orientation, distance and containment tests in the plane. "Left" counts
// in a frame whose y axis turns counter-clockwise from its x axis; points
// on the line count as left.

// p lies left of, or on, the line through q with direction d.
bool isLeftOfDirection(const Point2D &p, const Point2D &q, const Point2D &d);
// p lies left of, or on, the directed line q -> r.
bool isLeftOfLine(const Point2D &p, const Point2D &q, const Point2D &r);
// cross(q - p, r - p): positive when p, q, r turn counter-clockwise.
double orientationValue(const Point2D &p, const Point2D &q, const Point2D &r);
// Exactly collinear, without tolerance.
bool areCollinear(const Point2D &p, const Point2D &q, const Point2D &r);

// Distance of p from the line through q with the unit direction d.
double distanceToLine(const Point2D &p, const Point2D &q, const Point2D &d);
// Distance of p from the line through q and r (q != r).
double distanceToLineThroughPoints(const Point2D &p, const Point2D &q, const Point2D &r);

// p lies in the closed box between the corners min and max.
bool isInsideBox(const Point2D &p, const Point2D &min, const Point2D &max);
// Both coordinates differ by at most 1e-9.
bool pointsNearlyEqual(const Point2D &a, const Point2D &b);
