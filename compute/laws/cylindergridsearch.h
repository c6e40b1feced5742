#pragma once

#include "compute/laws/surfaceraymodel.h" // PathEntry

#include <Eigen/Core> // the travel-time table

// The least-time entry on a cylinder by a refining grid search over the
// polar angle about its axis and the coordinate along it, and the small
// routines it is made of. Angles in radians.

// Which coordinate axis the cylinder's axis runs along.
enum class CylinderAxis {
    AlongX,
    AlongY
};

// The point at polar angle a (from y towards z) and abscissa s of a
// cylinder along x of radius r through the axis point k: (s, k.y + r cos a,
// k.z + r sin a).
Point3D pointOnCylinderX(double a, double s, const Point3D &k, double r);
// Along y, the angle from x towards z: (k.x + r cos a, s, k.z + r sin a).
Point3D pointOnCylinderY(double a, double s, const Point3D &k, double r);

// A cell of the travel-time table: rows step along the axis, columns
// about it.
struct GridCell
{
    int row = 0;
    int column = 0;
};

// The cell of the smallest time, the first of equal ones in row order,
// each index then kept one cell off the table's edges (0 becomes 1, the
// last the one before it) so that the refined range stays inside the
// table. A table of times that are not numbers gives cell (1, 1).
GridCell minimumCell(const Eigen::MatrixXd &table);

// The two polar angles more than half a turn apart describe the short arc
// between them once the smaller is raised by a whole turn.
void unwrapAngles(double &a, double &b);

// The entry point P on the cylinder that minimises |origin - P| / v_w +
// |target - P| / v_p, searched over the polar angles and the axial
// coordinates between the origin's and the target's, gridSize x gridSize
// times a step, each step halving the ranges, until both steps are within
// the tolerance. No entry for an origin or target that is not finite.
SurfaceRayModel::PathEntry leastTimeOnCylinder(CylinderAxis axis, const Point3D &origin, const Point3D &target,
                                               const Point3D &axisPoint, double radius, double wedgeVelocity,
                                               double partVelocity, int gridSize, double tolerance);
