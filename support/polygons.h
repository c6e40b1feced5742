#pragma once

#include "support/pointtypes.h" // the point types of the signatures

#include <QVector>

#include <vector>

struct ExtentRect;

// Polygons in the plane as lists of points.

// The convex hull of the points, counter-clockwise from the point with the
// lowest x (then lowest y), closed by that point again. Collinear and
// repeated points are dropped; one point gives [p], two give [p1, p2, p1].
// The caller's list is left as it is.
void convexHull(QVector<Point2D> points, QVector<Point2D> &hull);

// The area of a closed polygon (last point equal to the first, as
// convexHull returns it): half the shoelace sum over consecutive points,
// without a closing term. Positive for a counter-clockwise polygon in the
// signed form; 0 below two points.
double polygonArea(const QVector<Point2D> &points);
double signedPolygonArea(const QVector<Point2D> &points);

// The extent of the points; an empty list gives x = y = 0 with the empty
// size.
ExtentRect polygonBoundingRect(const QVector<Point2D> &points);

// The closed loops of a point sequence: a loop ends at the first point that
// comes back within 1e-6 on both coordinates to the loop's start. Once two
// loops are complete, points that come back to the start of a completed loop
// are skipped. Points after the last completed loop are dropped.
std::vector<QVector<Point2D>> splitClosedLoops(const QVector<Point2D> &points);
