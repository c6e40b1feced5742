/*
 * Wraps one curve and records whether it is real or derived from its neighbours. Reads and edits
 * pass through to the curve, but nudges are ignored while it is derived. setNeighbour() marks the
 * curve as derived and works out the blending weight, and interpolate() then computes the points
 * from the neighbours. makeReal() lets go of the neighbours and so ends the blending.
 */
#include "config/processing/processingresult.h"

#include "config/processing/curve.h"

#include <algorithm>

namespace processingresult {

// Never blended with: without a lower neighbour the curve copies its upper
// one.
constexpr double kNewResultFactor = 0.0;

} // namespace processingresult

ProcessingResult::ProcessingResult(const QSharedPointer<Curve> &curve, bool derived)
    : m_curve(curve)
    , m_derived(derived)
    , m_factor(processingresult::kNewResultFactor)
{
}

ProcessingResult::~ProcessingResult() = default;

int ProcessingResult::addPoint(double position, int sampleIndex, double value)
{
    return m_curve->addPoint(position, sampleIndex, value);
}

int ProcessingResult::addPointAtIndex(int sampleIndex, double value)
{
    return m_curve->addPointAtIndex(sampleIndex, value);
}

void ProcessingResult::insertPoint(const CurvePoint &point)
{
    m_curve->insertOrReplace(point);
}

void ProcessingResult::nudgeValue(int position, int steps)
{
    // The points of a derived curve come from its neighbours, so the next blend would overwrite a
    // nudge.
    if (!m_derived)
        m_curve->nudgeValue(position, steps);
}

void ProcessingResult::nudgeIndex(int position, int offset)
{
    if (!m_derived)
        m_curve->nudgeIndex(position, offset);
}

void ProcessingResult::removePoint(int position)
{
    m_curve->removePoint(position);
}

int ProcessingResult::curveSize() const
{
    return m_curve->pointCount();
}

CurvePointList ProcessingResult::polylineUpTo(int endIndex) const
{
    return m_curve->polylineUpTo(endIndex);
}

const CurvePointList &ProcessingResult::curvePoints() const
{
    return m_curve->points();
}

CurvePointList ProcessingResult::curvePoint(int sampleCount) const
{
    CurvePointList below;
    for (const CurvePoint &point : m_curve->points()) {
        // Stops at the first point outside, which relies on the points being in ascending order of
        // sample index.
        if (point.sampleIndex >= sampleCount)
            break;
        below.append(point);
    }
    return below;
}

CurvePointList ProcessingResult::pointsInRange(double start, double end) const
{
    // The ends may come in either order, and both belong to the range: 10 to 5 selects the same
    // points as 5 to 10.
    const double low = std::min(start, end);
    const double high = std::max(start, end);
    CurvePointList inside;
    for (const CurvePoint &point : m_curve->points()) {
        if (low <= point.position && point.position <= high)
            inside.append(point);
    }
    return inside;
}

void ProcessingResult::replacePoints(const CurvePointList &points)
{
    m_curve->setPoints(points);
}

void ProcessingResult::postChange()
{
    m_curve->postChange();
}

void ProcessingResult::refresh()
{
    m_curve->postRefresh();
}

int ProcessingResult::id() const
{
    return m_curve->id();
}

void ProcessingResult::setId(int id)
{
    m_curve->setId(id);
}

CurvePointList ProcessingResult::flatSegment(double start, double end, int sampleCount) const
{
    const CurvePointList &points = m_curve->points();
    // An empty curve falls back to the value of a default CurvePoint. The point is copied, so no
    // reference to a temporary is kept.
    const CurvePoint last = points.isEmpty() ? CurvePoint() : points.last();
    return {CurvePoint{start, 0, last.value}, CurvePoint{end, sampleCount - 1, last.value}};
}

void ProcessingResult::makeReal()
{
    // The weight keeps its old value, which does no harm because both blending methods test this
    // flag first.
    m_derived = false;
    m_neighbours[Lower].reset();
    m_neighbours[Upper].reset();
}

void ProcessingResult::setNeighbour(const QSharedPointer<ProcessingResult> &neighbour, Side side)
{
    // Set even when the neighbour is null, so a result with one side or none still counts as
    // derived.
    m_derived = true;
    if (neighbour) {
        // Compares the curves, not the results, so another result around the same curve changes
        // nothing.
        if (m_neighbours[side] == neighbour->curve())
            return;
        // Holds the neighbour's curve itself, which stays alive even if the result around it is
        // dropped.
        m_neighbours[side] = neighbour->curve();
    } else {
        m_neighbours[side].reset();
    }
    updateFactor();
}

void ProcessingResult::updateFactor()
{
    const QSharedPointer<Curve> &lower = m_neighbours[Lower];
    const QSharedPointer<Curve> &upper = m_neighbours[Upper];
    // The weight is this curve's share of the way from the lower to the upper id: id 2 between 1
    // and 5 gives (2 - 1) / (5 - 1) = 0.25. The two ids must differ, or the divisor is 0. With
    // only one neighbour the weight is 0.
    if (!lower)
        m_factor = processingresult::kNewResultFactor;
    else if (upper)
        m_factor = double(id() - lower->id()) / double(upper->id() - lower->id());
    else
        m_factor = 0.0;
}

void ProcessingResult::interpolate()
{
    // setNeighbour() changes only the weight, so the points are out of date until this runs. A
    // real curve is left alone.
    if (m_derived)
        m_curve->blendCurves(m_neighbours[Lower], m_neighbours[Upper], m_factor);
}

void ProcessingResult::interpolatePoint(int position)
{
    // Blends a single point with the same weight, under the same condition as interpolate().
    if (m_derived)
        m_curve->blendPoint(m_neighbours[Lower], m_neighbours[Upper], m_factor, position);
}
