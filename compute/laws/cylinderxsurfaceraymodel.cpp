/*
 * Finds where a beam enters a cylinder lying along x, in one of two ways. For a given direction it
 * replaces the cylinder by its touching plane, moves the problem so that this plane is z = 0, and
 * moves the flat result back. For a given target it runs the grid search on the cylinder itself,
 * with the model's own grid size and tolerance.
 */
#include "compute/laws/cylinderxsurfaceraymodel.h"

#include "compute/laws/cylindergridsearch.h"
#include "compute/laws/flatsurfaceraymodel.h"
#include "compute/laws/probedescription.h"

SurfaceRayModel::DirectedEntry CylinderXSurfaceRayModel::entryPointForDirection(const Point3D &origin,
                                                                                const ProbeDescription &contact,
                                                                                double partVelocity,
                                                                                const Point3D &direction,
                                                                                const Point3D &axisPoint) const
{
    // The touching line lies at z = k.z - R (convex) or k.z + R (concave):
    // shifted onto z = 0, the flat solution applies.
    const double r = contact.curvatureRadius;
    // Convex with r = 50 and k.z = 60: the touching line is at z = 10 and the shift is -10, which
    // brings it to 0. Concave with k.z = -40 also touches at 10, and -50 + 40 is again -10.
    const double shift =
        contact.contactSurface == ProbeDescription::ConcaveAlongX ? -r - axisPoint.z() : r - axisPoint.z();
    Point3D entry = FlatSurfaceRayModel::entryForDirection(origin + Point3D(0.0, 0.0, shift), contact.wedgeVelocity,
                                                           partVelocity, direction);
    // Undoes the shift, so the entry is back in the caller's coordinates, on the touching plane.
    entry.z() -= shift;
    // The touching plane is parallel to z = 0, hence a tilt of 0.
    return {entry, 0.0};
}

SurfaceRayModel::PathEntry CylinderXSurfaceRayModel::entryPointBetween(const Point3D &origin,
                                                                       const ProbeDescription &contact,
                                                                       double partVelocity, const Point3D &target,
                                                                       const Point3D &axisPoint) const
{
    return leastTimeOnCylinder(CylinderAxis::AlongX, origin, target, axisPoint, contact.curvatureRadius,
                               contact.wedgeVelocity, partVelocity, gridSize(), tolerance());
}
