/*
 * Traces the path the other way round from its base class: from the wedge point to the entry, into
 * the part and off the inner circle. The wedge end is thus met at any angle, and the mismatch that
 * value() reports lies at the part point. legsAt() does the tracing for both value() and ray(),
 * and bracketWithin() scans in steps because some entries have no value.
 */
#include "compute/laws/pipereflectedrayproblem.h"

#include "compute/laws/focallawstatus.h"
#include "support/intersections.h"
#include "support/pointconversions.h"
#include "support/refraction.h"

#include <cmath>
#include <limits>

PipeReflectedRayProblem::PipeReflectedRayProblem(double radius, double innerRadius, const Point2D &partPoint,
                                                 const Point2D &wedgePoint, double velocityRatio, double partVelocity,
                                                 double wedgeVelocity)
    : PipeRayProblem(radius, partPoint, wedgePoint, velocityRatio, partVelocity, wedgeVelocity)
    , m_innerRadius(innerRadius)
{
}

// Stops at the first leg that fails, leaving the later optionals empty; mirrored is set only
// together with turn, so callers test turn before using either.
PipeReflectedRayProblem::Legs PipeReflectedRayProblem::legsAt(double x) const
{
    Legs legs;
    legs.entry = entryAt(x);
    const Point2D fromWedge = (legs.entry - m_wedgePoint).normalized();
    const Point2D inward(-std::cos(x), -std::sin(x));
    legs.refracted = -fromWedge;
    // The ratio is wedge over part velocity, for a ray leaving the part; this one enters it, hence
    // the inverse.
    legs.intoPart = refractDirection(fromWedge, inward, 1.0 / m_velocityRatio);
    if (!legs.intoPart)
        return legs;
    legs.intoPart = legs.intoPart->normalized();
    legs.turn = firstLineCircleIntersection(zeroPoint2D, m_innerRadius, legs.entry, *legs.intoPart);
    // The inner circle is centred on the origin, so the normalized turn point is its own surface
    // normal.
    if (legs.turn)
        legs.mirrored = reflectVector(*legs.intoPart, legs.turn->normalized()).normalized();
    return legs;
}

double PipeReflectedRayProblem::value(double x) const
{
    const Legs legs = legsAt(x);
    if (!legs.turn)
        return std::numeric_limits<double>::quiet_NaN();
    return cross2(legs.mirrored, m_partPoint - *legs.turn);
}

Optional<std::pair<double, double>> PipeReflectedRayProblem::bracketWithin(double lower, double upper) const
{
    const double step = (upper - lower) / kBracketSteps;
    double a = lower;
    double fa = value(a);
    for (int i = 1; i <= kBracketSteps; ++i) {
        // The last step ends on upper itself, free of the rounding in i * step. A range of 0.64 is
        // searched in steps of 0.01.
        const double b = i == kBracketSteps ? upper : lower + i * step;
        const double fb = value(b);
        // A comparison with NaN is false, so a step touching an entry without a path is passed
        // over. Among several roots, the one in the lowest step wins.
        if (fa * fb < 0.0)
            return std::make_pair(a, b);
        a = b;
        fa = fb;
    }
    return {};
}

PipeRay PipeReflectedRayProblem::ray(double x) const
{
    const Legs legs = legsAt(x);
    if (!legs.turn)
        throw qint32(FocalLawStatus::PipeBeyondCriticalAngle);
    PipeRay ray;
    ray.entry = legs.entry;
    ray.direction = -*legs.intoPart;
    ray.angle = std::acos(std::clamp(ray.direction.dot(legs.refracted), -1.0, 1.0));
    ray.turnPoint = *legs.turn;
    // The path runs down to the turn and on to the part point: legs of 30 and 20 give 50.
    ray.partPath = (ray.turnPoint - legs.entry).norm() + (m_partPoint - ray.turnPoint).norm();
    ray.partTime = ray.partPath / m_partVelocity;
    ray.wedgeTime = (legs.entry - m_wedgePoint).norm() / m_wedgeVelocity;
    ray.drawPoint = drawPointOf(legs.entry, legs.refracted);
    return ray;
}
