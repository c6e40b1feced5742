#pragma once

#include "support/optional.h"   // results that may be absent
#include "support/pointtypes.h" // the point types of the signatures

#include <utility>
#include <vector>

// Intersections of lines, segments and circles in the plane, and clipping of
// a segment to a rectangle. Parallel lines (their direction cross product
// within 1e-10), missed circles and segments outside the rectangle give
// empty results, never exceptions.

// The crossing of the infinite lines through p1, p2 and through p3, p4.
Optional<Point2D> lineIntersection(const Point2D &p1, const Point2D &p2, const Point2D &p3, const Point2D &p4);
// The same for lines given as pairs of points; the lines are not limited to
// the segments between them.
Optional<Point2D> segmentIntersection(const std::pair<Point2D, Point2D> &first,
                                      const std::pair<Point2D, Point2D> &second);
// The crossing of the closed segments p1 -> p2 and p3 -> p4; collinear
// segments count as parallel and give nothing.
Optional<Point2D> segmentSegmentIntersection(const Point2D &p1, const Point2D &p2, const Point2D &p3,
                                             const Point2D &p4);

// The parameters t, ascending, at which the line p + t u (u of unit length)
// meets the circle: none, one for a tangent (distance of the centre within
// 1e-10 of the radius), or two. A first parameter within 1e-10 of 0 is
// exactly 0, so a line starting on the circle starts at a crossing.
std::vector<double> lineCircleIntersections(const Point2D &centre, double radius, const Point2D &p, const Point2D &u);
// The first crossing at or after p.
Optional<Point2D> firstLineCircleIntersection(const Point2D &centre, double radius, const Point2D &p, const Point2D &u);
// The crossings on the closed segment a -> b, from a onward; a zero-length
// segment has none.
std::vector<Point2D> segmentCircleIntersections(const Point2D &centre, double radius, const Point2D &a,
                                                const Point2D &b);

// The part of the segment a -> b inside the closed rectangle between min and
// max: its two ends, the nearer to a first; one point when the segment only
// touches the rectangle; none when it misses.
std::vector<Point2D> clipSegmentToRect(const Point2D &a, const Point2D &b, const Point2D &min, const Point2D &max);
// Appends p unless a point of the list lies closer than 1e-6 to it.
void appendUniquePoint(const Point2D &p, std::vector<Point2D> &points);
