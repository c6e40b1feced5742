#pragma once

#include "compute/laws/focallawstatus.h" // returned by value
#include "support/pointtypes.h"          // the points are held by value

struct ProbeDescription;

// Where a ray from a point in the wedge (an element, or the centre of the
// active aperture) enters the part through the wedge's contact surface.
// One model a shape of contact: flat, or a cylinder along x or along y,
// convex or concave; the contact record is the side's probe description
// (its wedge velocity, contact kind and curvature radius), and on a
// cylinder the axis point is a point of the cylinder's axis. Coordinates
// are the probe frame's: x along the array, y across it, z into the part,
// the undisturbed contact being z = 0. Models are stateless and shared.
class SurfaceRayModel
{
public:
    // The entry of a ray whose direction in the part is given, and the
    // angle by which the surface there is tilted about y (0 where the
    // surface is flat or curves about x). A ray that cannot enter (beyond
    // the critical angle, or an impossible incidence on a cylinder) has a
    // point that is not a number.
    struct DirectedEntry
    {
        Point3D point;
        double tilt = 0.0;
    };
    // The entry of the least-time path; code NoEntryPoint and no point
    // when there is none.
    struct PathEntry
    {
        FocalLawStatus status;
        Point3D point;
    };

    // The refining grid search of the cylinders takes gridSize x gridSize
    // travel times a step and stops once both of its steps are within the
    // tolerance (radians about the axis, millimetres along it); the flat
    // model reads the tolerance as the offset below which it does not
    // solve.
    static constexpr int kGridSize = 5;
    static constexpr double kTolerance = 1e-6;

    SurfaceRayModel() = default;
    SurfaceRayModel(const SurfaceRayModel &) = delete;
    SurfaceRayModel &operator=(const SurfaceRayModel &) = delete;
    virtual ~SurfaceRayModel();

    int gridSize() const { return m_gridSize; }
    double tolerance() const { return m_tolerance; }

    // The ray that leaves the origin and travels in the part along the
    // direction (of any length).
    virtual DirectedEntry entryPointForDirection(const Point3D &origin, const ProbeDescription &contact,
                                                 double partVelocity, const Point3D &direction,
                                                 const Point3D &axisPoint) const = 0;
    // The least-time path from the origin in the wedge to the target in
    // the part (Fermat's principle).
    virtual PathEntry entryPointBetween(const Point3D &origin, const ProbeDescription &contact, double partVelocity,
                                        const Point3D &target, const Point3D &axisPoint) const = 0;

    // The point of a ray that does not enter.
    static Point3D noEntry();
    static PathEntry noPath();
    // Both velocities are finite and positive: a ray can travel.
    static bool usableVelocities(double wedgeVelocity, double partVelocity);

private:
    int m_gridSize = kGridSize;
    double m_tolerance = kTolerance;
};
