/*
 * Converts depths in a round-walled part into lengths along a slanted straight beam, and unrolls a
 * path that bounces between the walls. The constructor settles once whether the beam reaches the
 * inner wall and how deep it gets. mapList uses that depth as its gate, and legLength uses the
 * flag to pick the leg that unfoldSkips adds up.
 */
#include "support/partgeometrymapping.h"

#include "support/fuzzycompare.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace partgeometrymapping {

// Below this the beam runs along the normal and the path is the depth.
constexpr double kNormalAngle = 1e-9;
// A value this close to 0 is back at the outer surface.
constexpr double kAtOuterSurface = 1e-9;

} // namespace partgeometrymapping

// The initialisers build on each other in member order: angle, flag, then depth limit. With B =
// 100 and A = 20 the limiting angle is asin(0.8), about 53.1 degrees; a beam at 45 degrees gets
// the limit 20, one at 60 degrees about 13.4.
PartGeometryMapping::PartGeometryMapping(double wallThickness, double outerRadius, double beamAngle, double start,
                                         double range, const Point2D &p0, const Point2D &p1)
    : LinearMapping(p0, p1)
    , m_wallThickness(wallThickness)
    , m_outerRadius(outerRadius)
    , m_beamAngle(beamAngle)
    , m_innerWallAngle(std::asin((outerRadius - wallThickness) / outerRadius))
    , m_stopsAtInnerWall(!(m_innerWallAngle < beamAngle))
    , m_start(start)
    , m_depthLimit(m_stopsAtInnerWall ? wallThickness : outerRadius * (1.0 - std::sin(beamAngle)))
    , m_range(range)
{
}

PartGeometryMapping::~PartGeometryMapping() = default;

double PartGeometryMapping::pathOfDepth(double depth) const
{
    if (isNearZero(m_beamAngle, partgeometrymapping::kNormalAngle))
        return depth;
    // By the law of sines in the triangle of the centre, the entry point and
    // the point of the beam at radius B - depth.
    const double radius = m_outerRadius - depth;
    // Below the deepest point of the chord the argument exceeds 1 and asin yields NaN; mapList's
    // gate keeps such depths out, a direct caller has to do so itself.
    const double atPoint = std::asin(m_outerRadius * std::sin(m_beamAngle) / radius);
    return std::sin((M_PI_2 - m_beamAngle) - (M_PI_2 - atPoint)) * radius / std::sin(m_beamAngle);
}

QList<double> PartGeometryMapping::mapList(const QList<double> &values) const
{
    QList<double> mapped = values;
    // One value that is too deep leaves the whole list unconverted, so depths and paths are never
    // mixed. The empty test comes first because max_element would return an end iterator.
    if (values.isEmpty() || *std::max_element(values.begin(), values.end()) > m_depthLimit)
        return mapped;
    for (int i = 0; i < values.size(); ++i)
        mapped[i] = pathOfDepth(values[i]);
    return mapped;
}

double PartGeometryMapping::legLength() const
{
    const double halfChord = m_outerRadius * std::cos(m_beamAngle);
    if (!m_stopsAtInnerWall)
        return halfChord;
    // The root is half the chord that the inner circle cuts from the beam's line. For B = 100, A =
    // 20 and 30 degrees: 86.6 - 62.4 = 24.2, the same as pathOfDepth(20).
    return halfChord - std::sqrt(halfChord * halfChord - (2.0 * m_outerRadius - m_wallThickness) * m_wallThickness);
}

void PartGeometryMapping::unfoldSkips(QList<double> &values) const
{
    const double leg = legLength();
    // The direction of travel is read from this copy, since values is overwritten on the way. With
    // a leg of 10, the values 0, 5, 10, 5, 0, 5 become 0, 5, 10, 15, 20, 25; turns goes up only at
    // the outer surface, after two legs.
    const QList<double> entry = values;
    int turns = 1;
    for (int i = 1; i < values.size(); ++i) {
        const bool atSurface = std::abs(entry[i]) <= partgeometrymapping::kAtOuterSurface;
        if (entry[i] > entry[i - 1]) {
            values[i] = (2 * turns - 2) * leg + entry[i];
        } else if (values[i] <= values[i - 1] && !atSurface) {
            values[i] = 2 * turns * leg - entry[i];
        } else if (atSurface) {
            values[i] = 2 * turns * leg;
            ++turns;
        }
    }
}

bool PartGeometryMapping::equals(const AxisConversion *other) const
{
    if (!LinearMapping::equals(other))
        return false;
    // The cast relies on the base comparison above having established the same dynamic type.
    const auto &mapping = static_cast<const PartGeometryMapping &>(*other);
    return m_wallThickness == mapping.m_wallThickness && m_outerRadius == mapping.m_outerRadius
        && m_beamAngle == mapping.m_beamAngle && m_innerWallAngle == mapping.m_innerWallAngle
        && m_start == mapping.m_start && m_depthLimit == mapping.m_depthLimit && m_range == mapping.m_range
        && m_stopsAtInnerWall == mapping.m_stopsAtInnerWall;
}
