#pragma once

#include "compute/laws/surfaceraymodel.h" // base class

// A flat contact, the plane z = 0: Snell's law for a given direction, and
// the least-time entry as the real root of Snell's quartic, or the
// straight line when the wedge and the part have one velocity.
class FlatSurfaceRayModel : public SurfaceRayModel
{
public:
    // |D| below this: the target lies straight below the origin. Also the
    // largest imaginary part of a root that counts as real.
    static constexpr double kEpsilon = 1e-9;
    // The part of a tiny offset D, below the grid's resolution, at which
    // the entry is taken instead of solving.
    static constexpr double kSmallOffsetFraction = 0.5;
    // |m - 1| below this, m being the squared velocity ratio: the
    // velocities are equal and the path is straight (the quartic divides
    // by m - 1).
    static constexpr double kEqualVelocityTolerance = 1e-6;

    // The entry of the ray leaving the origin that travels along the
    // direction in the part; not a number beyond the critical angle.
    static Point3D entryForDirection(const Point3D &origin, double wedgeVelocity, double partVelocity,
                                     const Point3D &direction);

    DirectedEntry entryPointForDirection(const Point3D &origin, const ProbeDescription &contact, double partVelocity,
                                         const Point3D &direction, const Point3D &axisPoint) const override;
    // The target must lie in the vertical x–z plane of the origin (the
    // same y): the callers turn the two points into it first.
    PathEntry entryPointBetween(const Point3D &origin, const ProbeDescription &contact, double partVelocity,
                                const Point3D &target, const Point3D &axisPoint) const override;
};
