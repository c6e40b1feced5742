#pragma once

#include "support/pointtypes.h" // Vec3f is held by value

#include <QVector>

// The point, direction and angle type of the 3D scene geometry.
using Vec3f = Point3F;

// A vertex of a path with the length travelled so far. A new vertex is the
// origin with both lengths 0.
struct PathVertex
{
    Vec3f position = Vec3f::Zero();
    // The cumulative path length from the start of the path.
    double distance = 0.0;
    // The length of the segment that ends here.
    double segmentLength = 0.0;
};

// Vertices in path order; distances never decrease along it. Polylines
// built or renumbered here start at distance 0; a tail cut off by
// polylineFrom keeps the distances of the polyline it came from, so that
// the section between a and b is polylineSplitAt(polylineFrom(p, a), b).
using PathPolyline = QVector<PathVertex>;

// Passed to the two cuts: nothing is cut, the polyline comes back shared.
constexpr double wholePolylineDistance = -1.0;

// v times 1 over its length; v must not be the zero vector.
Vec3f unitVector(const Vec3f &v);
// In single precision.
float distance3D(const Vec3f &a, const Vec3f &b);
// The first point is the first three doubles of the record.
double distanceFromRecordOrigin(const double *record, const Point3D &b);
// The point at distance d from `from` towards `to`; `from` itself when the
// two are the same point.
Vec3f interpolateAlong(const Vec3f &from, const Vec3f &to, double d);
Vec3f interpolateAlong(const Vec3f &from, const Vec3f &to, float d);

// The index of the vertex that closes the segment holding distance x: 0 at
// or before the first vertex, 1 for x = 0, else the first vertex whose
// distance is at least x. A negative x, or one beyond the last vertex,
// throws HException (Internal) naming the distance.
int polylineIndexAt(const PathPolyline &polyline, double x);
// The point at distance x, interpolated on the segment that holds it; a
// segment without length gives its start.
Vec3f polylinePointAt(const PathPolyline &polyline, double x);
// The part from distance x to the end; its first vertex is at x.
PathPolyline polylineFrom(const PathPolyline &polyline, double x);
// The part from the start up to distance x; empty when x lies at or before
// the first vertex.
PathPolyline polylineSplitAt(const PathPolyline &polyline, double x);
// Recomputes the lengths of vertex i from vertex i - 1; the running total
// is carried from call to call. Calling it for every vertex in order, from a
// total of 0, renumbers the polyline.
void updateVertexDistance(PathPolyline &polyline, int i, double &runningTotal);
void renumberPolyline(PathPolyline &polyline);
