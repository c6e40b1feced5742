/*
 * Cuts the beams of a scan, taken as line segments with y as the depth, at a sound path or a
 * depth, and turns such points into sample numbers. The variants differ in what they do with a
 * beam that misses the gate: A gives a point for every beam or none at all, B and C leave the beam
 * out, and D puts one of its ends in.
 */
#include "config/extendedscan/gatecurves.h"

#include "config/extendedscan/extendedscancontext.h"

#include "support/arcsandangles.h"

#include <algorithm>
#include <cmath>

namespace {

// The reach of the horizontal line a beam is cut with.
constexpr double kGateCurveReach = 1.0e6;

// The intersection test is bounded on both lines, so this one must reach past any beam sideways
// for the result to depend on the beam alone.
QLineF gateCurveDepthLine(double depth)
{
    return QLineF(-kGateCurveReach, depth, kGateCurveReach, depth);
}

// Where the beam crosses the depth; false when it does not reach it.
bool gateCurveCrossing(const QLineF &beam, double depth, QPointF *point)
{
    return beam.intersects(gateCurveDepthLine(depth), point) == QLineF::BoundedIntersection;
}

// Used to compare points on one straight line, where this sum grows in proportion to the true
// distance and so ranks them alike without a square root.
double gateCurveCityDistance(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

} // namespace

GatePoints rangeFromScanA(const ExtendedScanContext &, BeamSegments segments, double origin, double position)
{
    GatePoints points;
    if (segments.isEmpty() || segments.first().length() <= 0.0)
        return points;
    // With origin 10, position 35 and a first beam of length 100 the fraction is 0.25, and each
    // beam gives the point a quarter of the way along its own length.
    const double fraction = (position - origin) / segments.first().length();
    if (fraction > 1.0 || fraction < 0.0)
        return points;
    points.reserve(segments.size());
    for (const QLineF &beam : qAsConst(segments))
        points.append(beam.pointAt(fraction));
    return points;
}

GatePoints rangeFromScanB(const ExtendedScanContext &scan, BeamSegments segments, double depth)
{
    GatePoints points;
    const double radius = scan.partRadius();
    for (const QLineF &beam : qAsConst(segments)) {
        // The angle is taken from the depth axis, so it is 0 for a beam going straight down. Each
        // beam gets its own flat depth from it, since the curved surface is met elsewhere in each
        // direction.
        const double angle = std::atan2(beam.x2() - beam.x1(), beam.y2() - beam.y1());
        QPointF point;
        if (gateCurveCrossing(beam, depthToInnerCircle(depth, angle, radius), &point))
            points.append(point);
    }
    return points;
}

GatePoints rangeFromScanC(const ExtendedScanContext &, BeamSegments segments, double depth)
{
    GatePoints points;
    for (const QLineF &beam : qAsConst(segments)) {
        QPointF point;
        if (gateCurveCrossing(beam, depth, &point))
            points.append(point);
    }
    return points;
}

GatePoints rangeFromScanD(const ExtendedScanContext &, BeamSegments segments, double depth)
{
    GatePoints points;
    points.reserve(segments.size());
    // One point is added per beam, so point i belongs to beam i. For a beam from depth 5 to 40, a
    // gate depth of 50 gives its end and a depth of 2 its start.
    for (const QLineF &beam : qAsConst(segments)) {
        QPointF point;
        const QLineF::IntersectionType crossing = beam.intersects(gateCurveDepthLine(depth), &point);
        if (crossing == QLineF::BoundedIntersection)
            points.append(point);
        else if (crossing == QLineF::UnboundedIntersection
                 && gateCurveCityDistance(beam.p1(), point) < gateCurveCityDistance(beam.p2(), point))
            points.append(beam.p1());
        else
            // A beam along the depth line has no crossing to be nearer to.
            points.append(beam.p2());
    }
    return points;
}

QVector<int> sampleListFromScan(const ExtendedScanContext &, BeamSegments segments, GatePoints points, int n)
{
    // Points and beams are paired by index, so the point list must have no beams left out; surplus
    // entries of the longer list are ignored.
    const int count = std::min(segments.size(), points.size());
    QVector<int> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QLineF &beam = segments.at(i);
        const QPointF &point = points.at(i);
        if (point.isNull() || beam.length() <= 0.0) {
            samples.append(-1);
            continue;
        }
        // With 100 samples on a beam of length 50, a point 20 from the start gives sample 40. A
        // point at the far end works out as 100 and is held to 99, the last index.
        const double sample = n * QLineF(beam.p1(), point).length() / beam.length();
        const int nearest = int(std::floor(sample + 0.5));
        samples.append(nearest >= n ? n - 1 : nearest);
    }
    return samples;
}
