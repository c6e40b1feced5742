#pragma once

#include "compute/laws/surfaceraymodel.h" // base class

// A contact on a cylinder whose axis runs along x: convex (contact kind 1,
// the axis inside the part) or concave (kind 3, the axis on the wedge's
// side). A given direction enters on the plane that touches the cylinder
// along its line facing the probe; the least-time path enters on the
// cylinder itself.
class CylinderXSurfaceRayModel : public SurfaceRayModel
{
public:
    DirectedEntry entryPointForDirection(const Point3D &origin, const ProbeDescription &contact, double partVelocity,
                                         const Point3D &direction, const Point3D &axisPoint) const override;
    PathEntry entryPointBetween(const Point3D &origin, const ProbeDescription &contact, double partVelocity,
                                const Point3D &target, const Point3D &axisPoint) const override;
};
