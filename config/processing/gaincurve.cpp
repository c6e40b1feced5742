#include "config/processing/gaincurve.h"

#include "config/processing/curveeditstate.h"
#include "config/processing/curvelistener.h"
#include "config/processing/curvepointlimiter.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/sampleaxis.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace gaincurve {

// Values round half away from zero to the gain step; an appended point
// lies this share of the way to the axis end.
constexpr double kRoundingOffset = 0.5;
constexpr double kLeadInTolerance = 1e-6;
// The instrument description names no slope limits yet: the limiter keeps
// points apart and in range but lets them rise as steeply as they like.
constexpr double kUnboundedSlope = std::numeric_limits<double>::infinity();

double roundToStep(double value)
{
    const double sign = value < 0.0 ? -1.0 : 1.0;
    return sign * GainCurve::kGainStep * std::trunc(std::fabs(value) / GainCurve::kGainStep + kRoundingOffset);
}

CurvePointLimiter::Point limiterPoint(const CurvePoint &point)
{
    return {double(point.sampleIndex), point.value};
}

// The value of the segment from a to b at sample index k.
double valueAt(const CurvePoint &a, const CurvePoint &b, int k)
{
    return Curve::interpolateAt(CurvePointList{a, b}, k);
}

} // namespace gaincurve

GainCurve::GainCurve(int id, const QSharedPointer<SampleAxis> &sampleAxis, CurveListener *listener)
    : Curve(id, sampleAxis, listener)
    , m_state(new CurveEditState)
{
    m_state->curve = this;
    m_state->sampleAxis = sampleAxis;
}

GainCurve::~GainCurve() = default;

void GainCurve::refreshRange() const
{
    hmi::param::ParamLocker locker;
    sampleAxis()->gainRange(id(), &m_state->rangeMin, &m_state->rangeMax);
}

void GainCurve::invalidateCache() const
{
    m_state->cachedPolyline.clear();
    m_state->rangeMin = 0.0;
    m_state->rangeMax = 0.0;
    m_state->cachedEnd = 0;
    m_state->cachedFirstIndex = 0;
}

void GainCurve::notifyCurveChanged()
{
    if (listener())
        listener()->curveChanged(id());
}

void GainCurve::notifyPointChanged(int position)
{
    if (listener())
        listener()->pointChanged(id(), position);
}

int GainCurve::minimumGap() const
{
    hmi::param::ParamLocker locker;
    return minimumSampleSpan(sampleAxis()->secondCount(), sampleAxis()->sampleCount());
}

int GainCurve::firstUsableIndex() const
{
    hmi::param::ParamLocker locker;
    const unsigned m = std::max(1u, sampleAxis()->secondCount());
    return int(std::ceil(double(kAcquisitionOffset) / double(m)));
}

CurvePointLimiter GainCurve::limiterAt(int position, bool previousMayBeLeadIn) const
{
    const int gap = minimumGap();
    int lowest = 0;
    {
        hmi::param::ParamLocker locker;
        lowest = sampleAxis()->indexOf(0.0);
    }
    CurvePointLimiter limiter(gaincurve::kUnboundedSlope, gap, {gap + lowest, INT_MAX},
                              {m_state->rangeMin, m_state->rangeMax});
    const CurvePointList &list = points();
    if (previousMayBeLeadIn || position - 1 != 0)
        limiter.setPrevious(gaincurve::limiterPoint(list.at(position - 1)));
    if (position + 1 < list.size())
        limiter.setNext(gaincurve::limiterPoint(list.at(position + 1)));
    return limiter;
}

int GainCurve::addPoint(double position, int sampleIndex, double value)
{
    refreshRange();
    value = std::max(std::min(value, m_state->rangeMax), m_state->rangeMin);
    return insertWithLimits(position, sampleIndex, value, m_state->rangeMin, m_state->rangeMax);
}

int GainCurve::insertWithLimits(double position, int sampleIndex, double value, double lower, double upper)
{
    value = gaincurve::roundToStep(value);
    const CurvePointList undo = points();
    const int at = lowerBoundByIndex(sampleIndex);
    insertAt(at, CurvePoint{position, sampleIndex, value});
    if (points().size() > 1)
        removeTooClose(at, sampleIndex);
    const int q = lowerBoundByIndex(sampleIndex);
    if (!points().isEmpty() && q > 1) {
        m_state->rangeMin = lower;
        m_state->rangeMax = upper;
        const CurvePointLimiter limiter = limiterAt(q, true);
        if (limiter.isEmpty()) {
            replacePoints(undo);
            return -1;
        }
        CurvePoint point = points().at(q);
        CurvePointLimiter::Point constrained = gaincurve::limiterPoint(point);
        limiter.constrain(constrained);
        const int index = int(constrained.x);
        point.value = constrained.y;
        if (index != point.sampleIndex) {
            point.sampleIndex = index;
            hmi::param::ParamLocker locker;
            point.position = sampleAxis()->positionOf(index);
        }
        setPointAt(q, point);
    }
    alignLeadIn();
    notifyCurveChanged();
    invalidateCache();
    return q;
}

void GainCurve::insertAt(int position, const CurvePoint &point)
{
    CurvePointList list = points();
    list.insert(position, point);
    replacePoints(list);
}

void GainCurve::removeTooClose(int position, int sampleIndex)
{
    const qint64 gap = minimumGap();
    // The lead-in point is never removed.
    for (int i = 1; i < points().size();) {
        const qint64 index = points().at(i).sampleIndex;
        if (i != position && sampleIndex - gap < index && index < sampleIndex + gap) {
            removePoint(i);
            if (i < position)
                --position;
        } else {
            ++i;
        }
    }
}

int GainCurve::appendPoint()
{
    const CurvePointList &list = points();
    if (list.size() >= kAppendLimit)
        return -1;
    CurvePoint point;
    {
        hmi::param::ParamLocker locker;
        const double start = sampleAxis()->startPosition();
        const double end = sampleAxis()->endPosition();
        if (list.isEmpty()) {
            point.position = start + (end - start) * gaincurve::kRoundingOffset;
        } else {
            const CurvePoint &last = list.last();
            if (last.sampleIndex >= 0 && unsigned(last.sampleIndex) >= sampleAxis()->sampleCount())
                return -1;
            point.position = last.position + gaincurve::kRoundingOffset * (end - last.position);
            point.value = last.value;
        }
        point.sampleIndex = sampleAxis()->indexOf(point.position);
    }
    CurvePointList appended = list;
    appended.append(point);
    replacePoints(appended);
    notifyCurveChanged();
    invalidateCache();
    return points().size() - 1;
}

void GainCurve::nudgeValue(int position, int steps)
{
    if (position <= 0 || position >= points().size())
        return;
    refreshRange();
    const CurvePointLimiter limiter = limiterAt(position, false);
    if (limiter.isEmpty())
        return;
    CurvePoint point = points().at(position);
    CurvePointLimiter::Point moved = gaincurve::limiterPoint(point);
    if (limiter.accepts(moved))
        limiter.clampYWithOffset(moved, steps * kValueStep);
    else
        limiter.constrain(moved);
    point.value = moved.y;
    setPointAt(position, point);
    alignLeadIn();
    notifyPointChanged(position);
    invalidateCache();
}

void GainCurve::nudgeIndex(int position, int offset)
{
    if (position <= 0 || position >= points().size())
        return;
    refreshRange();
    CurvePoint point = points().at(position);
    const int first = firstUsableIndex();
    if (qint64(point.sampleIndex) + offset < first)
        offset = first - point.sampleIndex;
    const CurvePointLimiter limiter = limiterAt(position, false);
    if (limiter.isEmpty())
        return;
    CurvePointLimiter::Point moved = gaincurve::limiterPoint(point);
    if (limiter.accepts(moved))
        limiter.clampXWithOffset(moved, offset);
    else
        limiter.constrain(moved);
    point.sampleIndex = int(moved.x);
    {
        hmi::param::ParamLocker locker;
        point.position = sampleAxis()->positionOf(point.sampleIndex);
    }
    setPointAt(position, point);
    notifyPointChanged(position);
    invalidateCache();
}

void GainCurve::removePoint(int position)
{
    if (position <= 0 || position >= points().size())
        return;
    removePointAt(position);
    if (points().size() == 1)
        removePointAt(0);
    else if (position == 1 && !isLeadInAligned())
        alignLeadIn();
    invalidateCache();
    if (listener())
        listener()->pointsRemoved(id());
}

void GainCurve::clear()
{
    clearPoints();
    invalidateCache();
    if (listener())
        listener()->pointsRemoved(id());
}

void GainCurve::reanchor()
{
    if (points().isEmpty())
        return;
    prepareReinsert();
    int z = 0;
    {
        hmi::param::ParamLocker locker;
        z = sampleAxis()->indexOf(0.0);
    }
    const CurvePoint first = points().first();
    if (z < first.sampleIndex)
        addPoint(0.0, z, first.value);
    else if (first.sampleIndex < z)
        setPointAt(0, CurvePoint{0.0, z, first.value});
    if (points().size() == 1 && points().first().sampleIndex == z) {
        clearPoints();
        return;
    }
    alignLeadIn();
    reinsertAllPoints();
}

void GainCurve::prepareReinsert()
{
    invalidateCache();
}

void GainCurve::alignLeadIn()
{
    const CurvePointList &list = points();
    if (list.size() < 2 || isGainSlopeMode(*sampleAxis()))
        return;
    // Values that do not compare (NaN) differ.
    if (list.at(0).value == list.at(1).value)
        return;
    CurvePoint lead = list.at(0);
    lead.value = list.at(1).value;
    setPointAt(0, lead);
    notifyPointChanged(0);
}

bool GainCurve::isLeadInAligned() const
{
    const CurvePointList &list = points();
    return list.size() >= 2 && fuzzyEqual(list.at(0).value, list.at(1).value, gaincurve::kLeadInTolerance);
}

CurvePoint GainCurve::crossingPoint(const CurvePoint &a, const CurvePoint &b, double bound)
{
    const double t = (bound - a.value) / (b.value - a.value);
    CurvePoint point = interpolatePoint(a, b, t);
    point.value = bound;
    return point;
}

void GainCurve::appendCrossings(CurvePointList &out, const CurvePoint &a, const CurvePoint &b) const
{
    const double lo = m_state->rangeMin;
    const double hi = m_state->rangeMax;
    const double va = a.value;
    const double vb = b.value;
    const auto crosses = [&](double bound) { return (va < bound && bound < vb) || (vb < bound && bound < va); };
    if (va < lo && vb > hi) {
        out.append(crossingPoint(a, b, lo));
        out.append(crossingPoint(a, b, hi));
    } else if (vb < lo && va > hi) {
        out.append(crossingPoint(a, b, hi));
        out.append(crossingPoint(a, b, lo));
    } else if (crosses(lo)) {
        out.append(crossingPoint(a, b, lo));
    } else if (crosses(hi)) {
        out.append(crossingPoint(a, b, hi));
    }
}

CurvePointList GainCurve::clippedPolyline() const
{
    const CurvePointList &list = points();
    if (list.isEmpty())
        return {};
    refreshRange();
    const auto clamped = [this](CurvePoint point) {
        point.value = std::max(std::min(point.value, m_state->rangeMax), m_state->rangeMin);
        return point;
    };
    CurvePointList out{clamped(list.first())};
    for (int i = 0; i + 1 < list.size(); ++i) {
        const CurvePoint &b = list.at(i + 1);
        appendCrossings(out, list.at(i), b);
        if (m_state->rangeMin <= b.value && b.value <= m_state->rangeMax)
            out.append(b);
    }
    out.append(clamped(list.last()));
    for (int i = out.size() - 1; i > 0; --i) {
        if (out.at(i).sampleIndex == out.at(i - 1).sampleIndex)
            out.removeAt(i);
    }
    while (out.size() > kPolylineLimit)
        out.removeLast();
    return out;
}

CurvePointList GainCurve::polylineUpTo(int endIndex) const
{
    const CurvePointList &list = points();
    if (list.isEmpty())
        return {};
    const double oldMin = m_state->rangeMin;
    const double oldMax = m_state->rangeMax;
    refreshRange();
    if (oldMin == m_state->rangeMin && oldMax == m_state->rangeMax && endIndex == m_state->cachedEnd
        && list.first().sampleIndex == m_state->cachedFirstIndex && list == m_state->cachedPolyline)
        return m_state->cachedPolyline;
    m_state->cachedEnd = endIndex;
    m_state->cachedFirstIndex = list.first().sampleIndex;

    const CurvePointList clipped = clippedPolyline();
    const int m = firstUsableIndex();
    const auto positionOf = [this](int index) {
        hmi::param::ParamLocker locker;
        return sampleAxis()->positionOf(index);
    };
    CurvePointList out;
    int j = 0;
    while (j < clipped.size() && clipped.at(j).sampleIndex < 0)
        ++j;
    if (j >= clipped.size()) {
        out.append(CurvePoint{positionOf(0), 0, clipped.last().value});
    } else if (j > 0 || clipped.at(j).sampleIndex < m) {
        double value = clipped.at(j).value;
        if (j > 0 && m < clipped.at(j).sampleIndex)
            value = gaincurve::valueAt(clipped.at(j - 1), clipped.at(j), m);
        while (j < clipped.size() && clipped.at(j).sampleIndex < m) {
            if (j + 1 < clipped.size())
                value = gaincurve::valueAt(clipped.at(j), clipped.at(j + 1), m);
            ++j;
        }
        out.append(CurvePoint{positionOf(0), 0, value});
        // At a first usable index of 0 the point at 0 is the whole lead-in.
        if (m > 0 && !(j < clipped.size() && clipped.at(j).value == value))
            out.append(CurvePoint{positionOf(m), m, value});
    } else {
        out.append(CurvePoint{positionOf(0), 0, clipped.at(j).value});
    }
    for (; j < clipped.size() && clipped.at(j).sampleIndex < endIndex; ++j) {
        if (clipped.at(j).sampleIndex > 0)
            out.append(clipped.at(j));
    }
    const int last = endIndex - 1;
    if (out.last().sampleIndex != last) {
        double value = 0.0;
        if (j == 0)
            value = clipped.first().value;
        else if (clipped.size() < 2)
            value = 0.0;
        else if (j < clipped.size())
            value = gaincurve::valueAt(clipped.at(j - 1), clipped.at(j), last);
        else
            value = out.last().value;
        out.append(CurvePoint{positionOf(last), last, value});
    }
    m_state->cachedPolyline = out;
    return out;
}
