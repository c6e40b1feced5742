/*
 * Implements the point list of a curve: ordered insertion, removal, clipping, interpolation,
 * blending and gain. Lookups are binary searches, so they need points in ascending sample index;
 * insertOrReplace() keeps that order, while setPoints() and setPointAt() leave it to the caller.
 * Subclasses hook in through addPoint(), which the re-insertion also uses, and through
 * postChange(), which ends the blends and the gain offset. Lists are implicitly shared, so
 * assigning one is cheap and a later write detaches it.
 */
#include "config/processing/curve.h"

#include "config/processing/curvelistener.h"
#include "config/processing/sampleaxis.h"

#include <algorithm>
#include <cmath>

namespace curve {

constexpr double kDecibelBase = 10.0;
constexpr double kDecibelDivisor = 20.0;

// Point i of a non-empty list, or its last point when it is shorter.
const CurvePoint &pointOrLast(const CurvePointList &points, int i)
{
    return points.at(std::min(i, points.size() - 1));
}

bool hasPoints(const QSharedPointer<Curve> &curve)
{
    return curve && !curve->points().isEmpty();
}

} // namespace curve

Curve::Curve(int id, const QSharedPointer<SampleAxis> &sampleAxis, CurveListener *listener)
    : m_id(id)
    , m_sampleAxis(sampleAxis)
    , m_listener(listener)
{
}

Curve::~Curve() = default;

int Curve::addPoint(double position, int sampleIndex, double value)
{
    return insertOrReplace(CurvePoint{position, sampleIndex, value});
}

void Curve::nudgeValue(int, int)
{
}

void Curve::nudgeIndex(int, int)
{
}

// The range is tested here as well as in removePointAt(), so that the listener is not told of a
// removal that did not happen.
void Curve::removePoint(int position)
{
    if (position < 0 || position >= m_points.size())
        return;
    removePointAt(position);
    if (m_listener)
        m_listener->pointsRemoved(m_id);
}

int Curve::pointCount() const
{
    return m_points.size();
}

CurvePointList Curve::polylineUpTo(int) const
{
    return m_points;
}

// Takes the list as it is, without sorting or merging, so it must already be in ascending index
// order for the lookups to work.
void Curve::setPoints(const CurvePointList &points)
{
    if (!m_points.isSharedWith(points))
        m_points = points;
}

void Curve::postChange()
{
}

void Curve::postRefresh()
{
}

void Curve::afterLoad()
{
}

void Curve::prepareReinsert()
{
}

// Takes the position from the axis, which must not be null, and goes through the virtual
// addPoint(), so a subclass can still refuse or adjust the point.
int Curve::addPointAtIndex(int sampleIndex, double value)
{
    return addPoint(m_sampleAxis->positionOf(sampleIndex), sampleIndex, value);
}

int Curve::insertOrReplace(const CurvePoint &point)
{
    const int p = lowerBoundByIndex(point.sampleIndex);
    // The end test comes first because at(p) is out of range there. With indexes 2, 5 and 9, a
    // point at 12 is appended at position 3, one at 5 overwrites position 1, and one at 6 is
    // inserted at position 2.
    if (p == m_points.size())
        m_points.append(point);
    else if (m_points.at(p).sampleIndex == point.sampleIndex)
        m_points[p] = point;
    else
        m_points.insert(p, point);
    return p;
}

int Curve::lowerBoundByIndex(int sampleIndex) const
{
    const auto at = std::lower_bound(m_points.cbegin(), m_points.cend(), sampleIndex,
                                     [](const CurvePoint &p, int k) { return p.sampleIndex < k; });
    return int(at - m_points.cbegin());
}

// The point is not moved to suit its index; a caller that changes the index must keep it between
// those of the neighbours.
void Curve::setPointAt(int position, const CurvePoint &point)
{
    if (position >= 0 && position < m_points.size())
        m_points[position] = point;
}

void Curve::removePointAt(int position)
{
    if (position >= 0 && position < m_points.size())
        m_points.removeAt(position);
}

void Curve::clearPoints()
{
    m_points.clear();
}

void Curve::reinsertAllPoints()
{
    if (m_points.isEmpty())
        return;
    // Runs before the copy is taken, so changes it makes to the points are carried over.
    prepareReinsert();
    // The loop needs its own copy, since addPoint() changes m_points while the former points are
    // being read.
    const CurvePointList former = m_points;
    m_points.clear();
    for (const CurvePoint &point : former)
        addPoint(point.position, point.sampleIndex, point.value);
}

// An insertion sort into a new list. upper_bound places a point after those of equal index, which
// keeps their order; points with the same index are all kept, unlike in insertOrReplace().
void Curve::sortByIndex()
{
    CurvePointList sorted;
    sorted.reserve(m_points.size());
    for (const CurvePoint &point : qAsConst(m_points)) {
        const auto at = std::upper_bound(sorted.begin(), sorted.end(), point.sampleIndex,
                                         [](int k, const CurvePoint &p) { return k < p.sampleIndex; });
        sorted.insert(at, point);
    }
    m_points = sorted;
}

// Expects ascending indexes. With limit 10 and points of index and value (-5, 0), (5, 10) and (15,
// 30), the first segment is cut at t = 0.5, giving (0, 5), then (5, 10) is copied, and the last
// segment is cut at t = 0.4, giving (9, 18).
CurvePointList Curve::clipToIndexRange(int limit) const
{
    CurvePointList clipped;
    const CurvePoint *pending = nullptr;
    for (int i = 0; i < m_points.size(); ++i) {
        const CurvePoint &p = m_points.at(i);
        if (p.sampleIndex < 0) {
            // A later negative point replaces an earlier one, so the cut uses the segment that
            // actually crosses 0.
            pending = &p;
            continue;
        }
        if (pending && p.sampleIndex != 0) {
            const double t = -double(pending->sampleIndex) / double(p.sampleIndex - pending->sampleIndex);
            clipped.append(interpolatePoint(*pending, p, t));
            pending = nullptr;
        }
        if (p.sampleIndex < limit) {
            clipped.append(p);
        } else if (i > 0 && m_points.at(i - 1).sampleIndex < limit - 1) {
            // Only the segment that enters the limit ends there: a
            // predecessor at or past limit - 1 would extrapolate a value the
            // curve never takes and repeat the last index.
            const CurvePoint &before = m_points.at(i - 1);
            const double t = double(limit - 1 - before.sampleIndex) / double(p.sampleIndex - before.sampleIndex);
            clipped.append(interpolatePoint(before, p, t));
        }
    }
    return clipped;
}

double Curve::interpolate(double a, double b, double t)
{
    return a + t * (b - a) / kFractionEnd;
}

int Curve::interpolate(int a, int b, double t)
{
    // The casts select the double overload; without them this function would call itself forever.
    return int(interpolate(double(a), double(b), t));
}

CurvePoint Curve::interpolatePoint(const CurvePoint &p, const CurvePoint &q, double t)
{
    return CurvePoint{interpolate(p.position, q.position, t), interpolate(p.sampleIndex, q.sampleIndex, t),
                      interpolate(p.value, q.value, t)};
}

double Curve::interpolateAt(const CurvePointList &points, int k)
{
    if (points.isEmpty())
        return 0.0;
    if (k > points.last().sampleIndex)
        return points.last().value;
    if (k <= points.first().sampleIndex)
        return points.first().value;
    // The two tests above leave first < k <= last, so the search finds neither the end nor the
    // first point, and at - 1 is valid. The indexes of p and q then differ and the division is
    // defined. Between (10, 2.0) and (20, 4.0), k = 15 gives 3.0.
    const auto at = std::lower_bound(points.cbegin(), points.cend(), k,
                                     [](const CurvePoint &p, int index) { return p.sampleIndex < index; });
    const CurvePoint &q = *at;
    const CurvePoint &p = *(at - 1);
    return interpolate(p.value, q.value, double(k - p.sampleIndex) / double(q.sampleIndex - p.sampleIndex));
}

// With both curves null nothing happens, not even postChange(). Two curves without points, on the
// other hand, empty this one and still run it.
void Curve::blendCurves(const QSharedPointer<Curve> &a, const QSharedPointer<Curve> &b, double t)
{
    if (!a && !b)
        return;
    if (t == kFractionEnd || !curve::hasPoints(a) || !curve::hasPoints(b)) {
        // At the end of the range the first curve wins; otherwise the curve
        // that has points does.
        if (curve::hasPoints(a))
            m_points = a->points();
        else if (curve::hasPoints(b))
            m_points = b->points();
        else
            m_points = CurvePointList();
    } else {
        const CurvePointList &pa = a->points();
        const CurvePointList &pb = b->points();
        // The longer list sets the length. Blending 3 points with 5 pairs the last two of the
        // longer list with the third point of the shorter.
        const int n = std::max(pa.size(), pb.size());
        CurvePointList blended;
        blended.reserve(n);
        for (int i = 0; i < n; ++i)
            blended.append(interpolatePoint(curve::pointOrLast(pa, i), curve::pointOrLast(pb, i), t));
        // Assigned only once complete, so that a or b may be this very curve.
        m_points = blended;
    }
    postChange();
}

void Curve::blendPoint(const QSharedPointer<Curve> &a, const QSharedPointer<Curve> &b, double t, int i)
{
    if (!a && !b)
        return;
    // A blend needs a point on both sides; an empty neighbour gives its
    // other side's point.
    if (t != kFractionEnd && curve::hasPoints(a) && curve::hasPoints(b)) {
        setPointAt(i, interpolatePoint(curve::pointOrLast(a->points(), i), curve::pointOrLast(b->points(), i), t));
    } else if (a && i >= 0 && i < a->points().size()) {
        setPointAt(i, a->points().at(i));
    } else if (b && i >= 0 && i < b->points().size()) {
        setPointAt(i, b->points().at(i));
    }
    // Runs even when no point was replaced, for example when i lies beyond this curve's own list.
    postChange();
}

void Curve::applyGainOffset(double offset)
{
    const double factor = gainFactor(offset);
    // Writing through the loop detaches the list, so curves that shared it keep their values.
    for (CurvePoint &point : m_points)
        point.value *= factor;
    postChange();
}

// 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1. Offsets applied in turn therefore add up in
// decibels.
double Curve::gainFactor(double decibels)
{
    return std::pow(curve::kDecibelBase, decibels / curve::kDecibelDivisor);
}
