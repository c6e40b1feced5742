#pragma once

#include "compute/laws/surfaceraymodel.h" // base class

// A contact on a cylinder whose axis runs along y: convex (contact kind 2,
// the axis inside the part) or concave (kind 4, the axis on the wedge's
// side). The given direction's angle from z is the refracted angle from
// the surface's normal at the entry, the surface there being tilted about
// y by the entry's tilt, zero on the line nearest the probe.
class CylinderYSurfaceRayModel : public SurfaceRayModel
{
public:
    DirectedEntry entryPointForDirection(const Point3D &origin, const ProbeDescription &contact, double partVelocity,
                                         const Point3D &direction, const Point3D &axisPoint) const override;
    PathEntry entryPointBetween(const Point3D &origin, const ProbeDescription &contact, double partVelocity,
                                const Point3D &target, const Point3D &axisPoint) const override;
};
