/*
 * Looks up places on a polyline by the distance travelled along it, and cuts the line there.
 * polylineIndexAt finds the vertex that closes the segment holding the distance; the point lookup
 * and both cuts then interpolate from the vertex before it. They read the stored distances, which
 * must not decrease along the line; renumberPolyline derives them from the positions and has to
 * run again once those change.
 */
#include "support/pathpolyline.h"

#include "support/hexception.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const char kPathPolylineContext[] = "PathPolyline";

[[noreturn]] void throwNegative(double x)
{
    throw HException(
        QCoreApplication::translate(kPathPolylineContext, "A path cannot be looked up at the negative distance %1.")
            .arg(x),
        HException::Internal);
}

[[noreturn]] void throwOutside(double x)
{
    throw HException(
        QCoreApplication::translate(kPathPolylineContext, "The distance %1 lies beyond the end of the path.").arg(x),
        HException::Internal);
}

// A lookup at distance 0 goes straight to vertex 1 without looking at the
// polyline: one that has no vertex 1 is out of range there.
int checkedIndexAt(const PathPolyline &polyline, double x)
{
    const int i = polylineIndexAt(polyline, x);
    if (i >= polyline.size())
        throwOutside(x);
    return i;
}

} // namespace

Vec3f unitVector(const Vec3f &v)
{
    // A zero vector has no direction: its components come out as NaN.
    return v * (1.0f / v.norm());
}

float distance3D(const Vec3f &a, const Vec3f &b)
{
    const float dx = a.x() - b.x();
    const float dy = a.y() - b.y();
    const float dz = a.z() - b.z();
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double distanceFromRecordOrigin(const double *record, const Point3D &b)
{
    return (Point3D(record[0], record[1], record[2]) - b).norm();
}

Vec3f interpolateAlong(const Vec3f &from, const Vec3f &to, float d)
{
    const float length = distance3D(from, to);
    // A repeated vertex has no direction to go in.
    if (length == 0.0f)
        return from;
    Vec3f result;
    // d is not limited to the segment: a value above length runs past the far end, which
    // polylineFrom uses to reach a point before vertex 0.
    for (int k = 0; k < 3; ++k)
        result[k] = ((to[k] - from[k]) * d) / length + from[k];
    return result;
}

Vec3f interpolateAlong(const Vec3f &from, const Vec3f &to, double d)
{
    return interpolateAlong(from, to, float(d));
}

int polylineIndexAt(const PathPolyline &polyline, double x)
{
    if (x < 0.0)
        throwNegative(x);
    // Index 1 gives the callers a segment to work on, so polylineSplitAt at 0 returns two vertices
    // instead of none.
    if (x == 0.0)
        return 1;
    const int n = polyline.size();
    if (n <= 0)
        throwOutside(x);
    if (x <= polyline[0].distance)
        return 0;
    for (int i = 1;; ++i) {
        // The end test has to precede the read of polyline[i]. With distances 0, 4, 10, x = 4
        // gives 1, x = 7 gives 2 and x = 11 throws; a NaN fails every comparison and ends here
        // too.
        if (i == n)
            throwOutside(x);
        if (x <= polyline[i].distance)
            return i;
    }
}

Vec3f polylinePointAt(const PathPolyline &polyline, double x)
{
    const int i = checkedIndexAt(polyline, x);
    // Index 0 means that x is not beyond a first vertex whose own distance is positive; the answer
    // is then held at that vertex.
    if (i < 1)
        return polyline[0].position;
    return interpolateAlong(polyline[i - 1].position, polyline[i].position, x - polyline[i - 1].distance);
}

PathPolyline polylineFrom(const PathPolyline &polyline, double x)
{
    if (x == wholePolylineDistance)
        return polyline;
    const int i = checkedIndexAt(polyline, x);
    const int n = polyline.size();
    PathPolyline result;
    if (i > 0) {
        const double d = x - polyline[i - 1].distance;
        // Room for the cut point and the vertices from i on, which keep their distances from the
        // full path. Cutting 0, 4, 10 at 7 gives i = 2, d = 3 and the distances 7, 10. A cut
        // exactly on a vertex yields that place twice.
        result.resize(n - i + 1);
        result[0].position = interpolateAlong(polyline[i - 1].position, polyline[i].position, d);
        result[0].distance = x;
        // The distance of the vertex before the cut.
        result[0].segmentLength = x - d;
        for (int k = 1; k <= n - i; ++k)
            result[k] = polyline[i - 1 + k];
        return result;
    }
    // Only index 0 gets here. A single vertex has no segment to fix a direction, so the result
    // stays empty.
    if (n <= 1)
        return result;
    // Walk back from vertex 1 along the first segment's line, beyond vertex
    // 0 when x lies before it.
    const double back = polyline[1].distance - x;
    result.resize(n);
    result[0].position = interpolateAlong(polyline[1].position, polyline[0].position, back);
    result[0].distance = x;
    result[0].segmentLength = back - x;
    for (int k = 1; k < n; ++k)
        result[k] = polyline[k];
    return result;
}

PathPolyline polylineSplitAt(const PathPolyline &polyline, double x)
{
    if (x == wholePolylineDistance)
        return polyline;
    const int i = checkedIndexAt(polyline, x);
    PathPolyline result;
    // Nothing of the path lies before x, so the front part is empty.
    if (i == 0)
        return result;
    const double d = x - polyline[i - 1].distance;
    // The i vertices before the cut, then the cut itself: 0, 4, 10 split at 7 gives 0, 4, 7, the
    // last with segment length 3.
    result.resize(i + 1);
    for (int k = 0; k < i; ++k)
        result[k] = polyline[k];
    result[i].position = interpolateAlong(polyline[i - 1].position, polyline[i].position, d);
    result[i].distance = x;
    result[i].segmentLength = d;
    return result;
}

// Calls must go through the vertices in ascending order with the same total, which starts at 0
// because vertex 0 does not reset it. Vertices at 0, 3 and 7 on a straight line get the segment
// lengths 0, 3, 4 and the distances 0, 3, 7.
void updateVertexDistance(PathPolyline &polyline, int i, double &runningTotal)
{
    PathVertex &vertex = polyline[i];
    if (i == 0) {
        vertex.distance = 0.0;
        vertex.segmentLength = 0.0;
        return;
    }
    vertex.segmentLength = double(distance3D(vertex.position, polyline[i - 1].position));
    runningTotal += vertex.segmentLength;
    vertex.distance = runningTotal;
}

void renumberPolyline(PathPolyline &polyline)
{
    double total = 0.0;
    for (int i = 0; i < polyline.size(); ++i)
        updateVertexDistance(polyline, i, total);
}
