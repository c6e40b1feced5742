/*
 * Reads gains out of a diagram whose curves are addressed by position, in ascending order of key,
 * with position 0 serving the back wall. A size becomes a fractional position in keyIndexOf and a
 * distance a fractional point index in pointIndexOf; the whole parts then pick the neighbouring
 * curves and points to interpolate between. Whole curves are blended in a similar way, after both
 * are brought onto common distances. The diagram is held from construction on, while the reference
 * key, hole size and near field are read through the evaluator at each call and need one.
 */
#include "config/processing/dgsdiagramcontext.h"

#include "config/processing/dgsconstants.h"
#include "config/processing/dgsevaluator.h"
#include "config/scan/processingconfiggroup.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"
#include "support/linearmapping.h"
#include "support/logging.h"

#include <cmath>
#include <stdexcept>

namespace dgsdiagramcontext {

bool isInvalid(double value)
{
    return fuzzyEqual(value, dgs::kInvalidValue, dgs::kTolerance);
}

} // namespace dgsdiagramcontext

using dgs::kTolerance;
using hmi::param::ParamLocker;

DgsDiagramContext::DgsDiagramContext(const QSharedPointer<DgsEvaluator> &evaluator)
    : m_evaluator(evaluator)
{
    if (m_evaluator)
        m_diagram = m_evaluator->buildDiagram();
}

DgsDiagramContext::DgsDiagramContext(const QSharedPointer<DgsEvaluator> &evaluator, const DgsDiagram &diagram)
    : m_evaluator(evaluator)
    , m_diagram(diagram)
{
}

double DgsDiagramContext::interpolateLinear(double x0, double x1, double y0, double y1, double x)
{
    try {
        return LinearMapping(x0, x1, y0, y1).map(x);
    } catch (const std::exception &error) {
        logError(QStringLiteral("DGS diagram: %1").arg(QString::fromLocal8Bit(error.what())));
        return y0;
    }
}

double DgsDiagramContext::referenceKey() const
{
    using namespace dgsdiagramcontext;
    ParamLocker locker;
    const double f = m_evaluator->frequency();
    if (f < 0.0)
        return dgs::kInvalidValue;
    ProcessingConfigGroup *group = m_evaluator->group();
    switch (int(group->curveMode()->value())) {
    case dgs::BackWallReference:
        return dgs::kBackWallMarker;
    case dgs::DiscReference:
        return group->gainOffset()->value();
    case dgs::HoleReference: {
        const double wavelength = m_evaluator->velocity() * dgs::kHertzPerMegahertz / f;
        // The hole's size as a disc depends on the distance, so DgsEvaluator::setCurrentIndex has
        // to run first; until then the distance is 0, which is not beyond a near field of 0 or
        // more and yields the invalid marker.
        const double e = sdhEquivalentSize(wavelength, m_evaluator->currentDistance());
        if (isInvalid(e) || e < 0.0 || isNearZero(e, kTolerance) || !std::isfinite(e))
            return dgs::kInvalidValue;
        return e;
    }
    default:
        return dgs::kInvalidValue;
    }
}

double DgsDiagramContext::sdhEquivalentSize(double wavelength, double distance) const
{
    ParamLocker locker;
    const double hole = m_evaluator->group()->gainOffset()->value();
    if (distance <= m_evaluator->probeNearField())
        return dgs::kInvalidValue;
    const double smallest = dgs::kHoleWavelengths * wavelength;
    if (smallest >= hole || fuzzyEqual(smallest, hole, kTolerance))
        return dgs::kInvalidValue;
    // The size grows with the fourth root of hole and distance: a wavelength of 2, a hole of 2 and
    // a distance of 32 give sqrt(2 * sqrt(64)) = 4, times the factor.
    return dgs::kHoleFactor * std::sqrt(wavelength * std::sqrt(hole * distance));
}

double DgsDiagramContext::nearFieldLength() const
{
    ParamLocker locker;
    const double f = m_evaluator->frequency();
    const double v = m_evaluator->velocity();
    if (f < 0.0 || !(v > 0.0))
        return dgs::kInvalidValue;
    const double d = m_evaluator->group()->effectiveDiameter()->value();
    const double n = d * d * f / (dgs::kNearFieldDivisor * v * dgs::kHertzPerMegahertz);
    if (!std::isfinite(n) || n < dgs::kNearFieldFloor)
        return dgs::kInvalidValue;
    return n;
}

int DgsDiagramContext::lastKeyIndex() const
{
    return m_diagram.size() - 1;
}

bool DgsDiagramContext::isAtOrBeyondLastKey(double q) const
{
    // Position 0 never counts as the last, even in a diagram of one curve, whose last index is 0.
    return !isNearZero(q, kTolerance) && q >= lastKeyIndex();
}

double DgsDiagramContext::key(int i) const
{
    const QList<double> keys = m_diagram.keys();
    return i >= 0 && i < keys.size() ? keys.at(i) : 0.0;
}

// Looks for the interval from above, a key belonging to the interval it starts. With keys 1, 2 and
// 4 at positions 1 to 3, sizes 2 and 3 give 2, 0.5 gives 1, and 4 or more gives 4, one past the
// last position.
int DgsDiagramContext::keyIndexFromTop(double x) const
{
    const QList<double> keys = m_diagram.keys();
    const int n = keys.size();
    if (n > 0 && x >= keys.at(n - 1))
        return n;
    for (int i = n - 1; i >= 2; --i) {
        if (keys.at(i) <= x)
            return i;
    }
    return 1;
}

// Counterpart of keyIndexFromTop in which a key belongs to the interval it ends: with the same
// keys, 2 gives 1, 3 and 4 give 2, and 5 gives 3, the last position.
int DgsDiagramContext::keyIndexFromBottom(double x) const
{
    const QList<double> keys = m_diagram.keys();
    const int n = keys.size();
    if (n == 0 || x < keys.at(0))
        return 0;
    if (n < 3)
        return n - 1;
    if (x <= keys.at(2))
        return 1;
    for (int k = 2; k + 1 < n; ++k) {
        if (keys.at(k) < x && x <= keys.at(k + 1))
            return k;
    }
    return n - 1;
}

double DgsDiagramContext::keyIndexOf(double x) const
{
    if (fuzzyEqual(x, dgs::kBackWallMarker, kTolerance))
        return 0.0;
    const QList<double> keys = m_diagram.keys();
    // Position 0 is left out of the search, so a small size never blends with the back-wall curve;
    // anything below the key at 1 is held at 1. With keys 2 and 4 at positions 2 and 3, size 3
    // gives 2.5.
    for (int i = 1; i < keys.size(); ++i) {
        if (fuzzyEqual(keys.at(i), x, kTolerance))
            return i;
        if (x < keys.at(i))
            return i == 1 ? 1.0 : interpolateLinear(keys.at(i - 1), keys.at(i), i - 1, i, x);
    }
    return 0.0;
}

DoubleListValue DgsDiagramContext::curve(int i) const
{
    if (i < 0 || i >= m_diagram.size())
        return DoubleListValue();
    return (m_diagram.cbegin() + i).value();
}

int DgsDiagramContext::lastPointIndex(int i) const
{
    const int count = curve(i).points().size();
    return count > 0 ? count - 1 : 0;
}

Point2D DgsDiagramContext::point(int i, int j) const
{
    const DoubleListValue c = curve(i);
    if (c.points().isEmpty())
        return Point2D(0.0, 0.0);
    // Clamping lets callers ask for the point after the last one: they get the last point again,
    // and the interpolation stays level there.
    return c.points().at(std::max(0, std::min(j, c.points().size() - 1)));
}

double DgsDiagramContext::pointIndexOf(int i, double d) const
{
    const QVector<Point2D> points = curve(i).points();
    for (int j = 0; j < points.size(); ++j) {
        const double x = points.at(j).x();
        if (fuzzyEqual(x, d, kTolerance))
            return j;
        if (d < x)
            return j == 0 ? 0.0 : interpolateLinear(points.at(j - 1).x(), x, j - 1, j, d);
    }
    return 0.0;
}

double DgsDiagramContext::curveMinimum(int i) const
{
    const QVector<Point2D> points = curve(i).points();
    if (points.isEmpty())
        return 0.0;
    double minimum = points.first().y();
    for (const Point2D &p : points) {
        // Only the first dip counts: once the curve climbs more than the threshold above the
        // lowest value so far, later and lower values are ignored.
        if (p.y() > minimum + dgs::kRiseThreshold)
            break;
        minimum = std::min(minimum, p.y());
    }
    return minimum;
}

double DgsDiagramContext::minimumAt(double q) const
{
    const int a = int(std::floor(q));
    if (isAtOrBeyondLastKey(q))
        return curveMinimum(a);
    return interpolateLinear(a, a + 1, curveMinimum(a), curveMinimum(a + 1), q);
}

double DgsDiagramContext::valueAtPointIndex(int i, double t) const
{
    const int b = int(std::floor(t));
    const double yb = point(i, b).y();
    if (isAtOrBeyondLastKey(i))
        return yb;
    return interpolateLinear(b, b + 1, yb, point(i, b + 1).y(), t);
}

double DgsDiagramContext::gainOnCurve(int i, double d) const
{
    const double t = pointIndexOf(i, d);
    const int b = int(std::floor(t));
    const double yb = point(i, b).y();
    if (lastPointIndex(i) <= t)
        return yb;
    return interpolateLinear(b, b + 1, yb, point(i, b + 1).y(), t);
}

double DgsDiagramContext::gainAtFraction(double q, double d) const
{
    if (q < 1.0)
        return valueAtPointIndex(0, pointIndexOf(0, d));
    const int a = int(std::floor(q));
    const double ga = valueAtPointIndex(a, pointIndexOf(a, d));
    if (isAtOrBeyondLastKey(q))
        return ga;
    const double gb = valueAtPointIndex(a + 1, pointIndexOf(a + 1, d));
    return interpolateLinear(a, a + 1, ga, gb, q);
}

double DgsDiagramContext::gainAt(double size, double d) const
{
    return gainAtFraction(keyIndexOf(size), d);
}

DoubleListValue DgsDiagramContext::resampleOnto(const DoubleListValue &a, const DoubleListValue &b)
{
    const QVector<Point2D> &pa = a.points();
    const QVector<Point2D> &pb = b.points();
    if (pa.isEmpty() || pb.isEmpty())
        return DoubleListValue();
    QVector<Point2D> result = pa;
    const double first = pa.first().x();
    const double last = pa.last().x();
    for (const Point2D &q : pb) {
        const double x = q.x();
        if (x < first || x > last)
            continue;
        // With a's points in ascending order, the index found is at least 1, since x is not below
        // the first point; and when x is not already present a later point exists, since x is then
        // below the last.
        int at = 0;
        while (at < result.size() && result.at(at).x() <= x)
            ++at;
        if (at > 0 && result.at(at - 1).x() == x)
            continue;
        const Point2D &before = result.at(at - 1);
        const Point2D &after = result.at(at);
        result.insert(at, Point2D(x, interpolateLinear(before.x(), after.x(), before.y(), after.y(), x)));
    }
    const double from = pb.first().x();
    const double to = pb.last().x();
    QVector<Point2D> kept;
    for (const Point2D &p : result) {
        if (p.x() >= from && p.x() <= to)
            kept.append(p);
    }
    DoubleListValue out(a.key());
    out.appendPoints(kept);
    return out;
}

// Resampling each curve onto the other leaves both with the same distances, so points pair by
// index. Distances 0, 10, 20 and 5, 10, 30 both become 5, 10, 20; curves that do not overlap give
// an empty one.
DoubleListValue DgsDiagramContext::blendCurves(const DoubleListValue &a, const DoubleListValue &b, double t)
{
    const DoubleListValue ra = resampleOnto(a, b);
    const DoubleListValue rb = resampleOnto(b, a);
    DoubleListValue out(a.key());
    const int n = std::min(ra.points().size(), rb.points().size());
    for (int i = 0; i < n; ++i)
        out.append(Point2D(ra.points().at(i).x(),
                           interpolateLinear(0.0, 1.0, ra.points().at(i).y(), rb.points().at(i).y(), t)));
    return out;
}

DoubleListValue DgsDiagramContext::curveAtFraction(double r) const
{
    if (r < 1.0)
        return curve(0);
    const int a = int(std::floor(r));
    if (isAtOrBeyondLastKey(r))
        return curve(a);
    // r = 2.25 weights curves 2 and 3 by 0.75 and 0.25. A whole r below the last key passes here
    // too, and its curve is then cut to the distances shared with the next one.
    return blendCurves(curve(a), curve(a + 1), r - a);
}
