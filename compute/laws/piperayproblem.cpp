/*
 * Follows a ray from the point in the part to an entry on the outer circle and refracts it into
 * the wedge. A root search varies the entry angle through value() until the refracted ray passes
 * through the wedge point, and ray() then works out the full path at the angle found. Both build
 * the ray by the same steps, so ray() describes a path between the two points only when given a
 * root.
 */
#include "compute/laws/piperayproblem.h"

#include "compute/laws/focallawstatus.h"
#include "support/pointconversions.h"
#include "support/refraction.h"

#include <cmath>

namespace {

// A point in the part this close to the entry gives no direction: the ray
// then leaves along the normal.
constexpr double kPipeRayCoincident = 1e-9;
// Drawings show the ray this fraction of the radius into the wedge.
constexpr double kPipeRayDrawFraction = 0.05;

} // namespace

PipeRayProblem::PipeRayProblem(double radius, const Point2D &partPoint, const Point2D &wedgePoint, double velocityRatio,
                               double partVelocity, double wedgeVelocity)
    : m_radius(radius)
    , m_partPoint(partPoint)
    , m_wedgePoint(wedgePoint)
    , m_velocityRatio(velocityRatio)
    , m_partVelocity(partVelocity)
    , m_wedgeVelocity(wedgeVelocity)
{
}

Point2D PipeRayProblem::entryAt(double x) const
{
    return polarToCartesian(x, m_radius);
}

Point2D PipeRayProblem::refractedAt(double x, const Point2D &partDirection) const
{
    const Point2D inward(-std::cos(x), -std::sin(x));
    const Optional<Point2D> refracted = refractDirection(partDirection, inward, m_velocityRatio);
    if (!refracted)
        throw qint32(FocalLawStatus::PipeBeyondCriticalAngle);
    return refracted->normalized();
}

// The refracted direction is a unit vector, so the cross product is a length. From the entry (0,
// 50) along (0, 1), a wedge point at (-10, 80) gives +10: positive is to the left of the ray.
double PipeRayProblem::signedDistanceOfWedgePoint(const Point2D &entry, const Point2D &refracted) const
{
    return cross2(refracted, m_wedgePoint - entry);
}

Point2D PipeRayProblem::drawPointOf(const Point2D &entry, const Point2D &refracted) const
{
    return entry + kPipeRayDrawFraction * m_radius * refracted;
}

double PipeRayProblem::value(double x) const
{
    const Point2D entry = entryAt(x);
    const Point2D run = entry - m_partPoint;
    // Normalizing a run of almost no length would divide by nearly zero, so the outward normal
    // stands in for the refracted ray. ray() uses the same threshold.
    if (run.norm() < kPipeRayCoincident)
        return signedDistanceOfWedgePoint(entry, Point2D(std::cos(x), std::sin(x)));
    return signedDistanceOfWedgePoint(entry, refractedAt(x, run.normalized()));
}

Optional<std::pair<double, double>> PipeRayProblem::bracketWithin(double lower, double upper) const
{
    // The product must be strictly negative, so a value of zero or NaN at either end yields no
    // bracket.
    if (value(lower) * value(upper) < 0.0)
        return std::make_pair(lower, upper);
    return {};
}

PipeRay PipeRayProblem::ray(double x) const
{
    PipeRay ray;
    ray.entry = entryAt(x);
    const Point2D run = ray.entry - m_partPoint;
    ray.partPath = run.norm();
    const bool coincident = ray.partPath < kPipeRayCoincident;
    ray.direction = coincident ? Point2D(std::cos(x), std::sin(x)) : Point2D(run / ray.partPath);
    const Point2D refracted = coincident ? ray.direction : refractedAt(x, ray.direction);
    // Rounding can push the dot product of two unit vectors just past 1, where acos() gives NaN.
    ray.angle = std::acos(std::clamp(ray.direction.dot(refracted), -1.0, 1.0));
    ray.partTime = ray.partPath / m_partVelocity;
    ray.wedgeTime = (ray.entry - m_wedgePoint).norm() / m_wedgeVelocity;
    ray.drawPoint = drawPointOf(ray.entry, refracted);
    ray.turnPoint = m_partPoint;
    return ray;
}
