/*
 * Finds where a beam enters a cylinder lying along y. For a given direction it solves the triangle
 * of origin, axis and entry in closed form within the origin's x-z plane, and also returns the
 * tilt of the surface there. For a given target it leaves the work to the grid search. Directions
 * that admit no solution come back as noEntry() with a tilt of 0.
 */
#include "compute/laws/cylinderysurfaceraymodel.h"

#include "compute/laws/cylindergridsearch.h"
#include "compute/laws/probedescription.h"

#include <cmath>

namespace {

constexpr double kCylinderYHalfPi = 1.57079632679489661923;

} // namespace

SurfaceRayModel::DirectedEntry CylinderYSurfaceRayModel::entryPointForDirection(const Point3D &origin,
                                                                                const ProbeDescription &contact,
                                                                                double partVelocity,
                                                                                const Point3D &direction,
                                                                                const Point3D &axisPoint) const
{
    // Checked first because the velocities are divided below.
    if (!usableVelocities(contact.wedgeVelocity, partVelocity))
        return {noEntry(), 0.0};
    const double r = contact.curvatureRadius;
    // Snell's law at the entry's normal: the wedge angle from the normal.
    const double wedgeSine = contact.wedgeVelocity / partVelocity * std::sin(std::atan2(direction.x(), direction.z()));
    // Written as a negated comparison so that a sine that is not a number is refused too, as is
    // one beyond total reflection.
    if (!(std::abs(wedgeSine) <= 1.0))
        return {noEntry(), 0.0};
    const double wedgeAngle = std::asin(wedgeSine);
    // In the triangle of the origin, the axis and the entry, the angle at
    // the origin by the law of sines; an origin inside the cylinder cannot
    // reach every incidence.
    const Point3D k(axisPoint.x(), origin.y(), axisPoint.z());
    // k takes the origin's y, so g is the distance square to the axis. An origin on the axis gives
    // g = 0, and the quotient is then infinite or not a number, which the next test refuses.
    const double g = (origin - k).norm();
    const double originSine = r / g * std::sin(wedgeAngle);
    if (!(std::abs(originSine) <= 1.0))
        return {noEntry(), 0.0};
    const double lambda = std::asin(originSine);
    const double mu = std::atan2(origin.z() - k.z(), origin.x() - k.x());
    // Convex with r = 50, g = 100, the origin straight above the axis (mu = -90 degrees) and a
    // wedge angle of 30: originSine is 0.25, lambda 14.5 and alpha -74.5, so the tilt is -15.5. At
    // wedge angle 0, alpha equals mu and the tilt is 0.
    const double alpha = wedgeAngle - lambda + mu;
    const double tilt = contact.contactSurface == ProbeDescription::ConcaveAlongY ? kCylinderYHalfPi - alpha
                                                                                  : -alpha - kCylinderYHalfPi;
    return {pointOnCylinderY(alpha, origin.y(), k, r), tilt};
}

SurfaceRayModel::PathEntry CylinderYSurfaceRayModel::entryPointBetween(const Point3D &origin,
                                                                       const ProbeDescription &contact,
                                                                       double partVelocity, const Point3D &target,
                                                                       const Point3D &axisPoint) const
{
    return leastTimeOnCylinder(CylinderAxis::AlongY, origin, target, axisPoint, contact.curvatureRadius,
                               contact.wedgeVelocity, partVelocity, gridSize(), tolerance());
}
