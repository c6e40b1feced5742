#include "compute/laws/cylindergridsearch.h"

#include <cmath>

namespace {

constexpr double kGridSearchPi = 3.14159265358979323846;
// Polar angles further apart than half a turn are unwrapped by a turn.
constexpr double kUnwrapThreshold = kGridSearchPi;
constexpr double kUnwrapIncrement = 2.0 * kGridSearchPi;
// Each refinement halves the ranges: 64 bring a range of 2^64 tolerances
// (some 1.8e13 mm at a micrometre) down to the tolerance, far past any
// probe and part. A range still above it afterwards spans more than any
// path, or lies where doubles are too coarse to resolve it, and would
// cost every element of every law a thousand refinements for no entry.
constexpr int kGridSearchRefinements = 64;

double gridSearchPolarAngle(CylinderAxis axis, const Point3D &p, const Point3D &k)
{
    return axis == CylinderAxis::AlongY ? std::atan2(p.z() - k.z(), p.x() - k.x())
                                        : std::atan2(p.z() - k.z(), p.y() - k.y());
}

double gridSearchAxial(CylinderAxis axis, const Point3D &p)
{
    return axis == CylinderAxis::AlongY ? p.y() : p.x();
}

Point3D gridSearchPoint(CylinderAxis axis, double a, double s, const Point3D &k, double r)
{
    return axis == CylinderAxis::AlongY ? pointOnCylinderY(a, s, k, r) : pointOnCylinderX(a, s, k, r);
}

} // namespace

Point3D pointOnCylinderX(double a, double s, const Point3D &k, double r)
{
    return Point3D(s, k.y() + r * std::cos(a), k.z() + r * std::sin(a));
}

Point3D pointOnCylinderY(double a, double s, const Point3D &k, double r)
{
    return Point3D(k.x() + r * std::cos(a), s, k.z() + r * std::sin(a));
}

GridCell minimumCell(const Eigen::MatrixXd &table)
{
    GridCell cell;
    double least = table(0, 0);
    for (int u = 0; u < table.rows(); ++u) {
        for (int i = 0; i < table.cols(); ++i) {
            if (table(u, i) < least) {
                least = table(u, i);
                cell = {u, i};
            }
        }
    }
    const auto inside = [](int index, int size) {
        if (index == 0)
            return 1;
        return index == size - 1 ? size - 2 : index;
    };
    return {inside(cell.row, int(table.rows())), inside(cell.column, int(table.cols()))};
}

void unwrapAngles(double &a, double &b)
{
    double &smaller = a < b ? a : b;
    smaller += kUnwrapIncrement;
}

SurfaceRayModel::PathEntry leastTimeOnCylinder(CylinderAxis axis, const Point3D &origin, const Point3D &target,
                                               const Point3D &axisPoint, double radius, double wedgeVelocity,
                                               double partVelocity, int gridSize, double tolerance)
{
    if (!SurfaceRayModel::usableVelocities(wedgeVelocity, partVelocity))
        return SurfaceRayModel::noPath();
    const int n = gridSize;
    double a0 = gridSearchPolarAngle(axis, origin, axisPoint);
    double a1 = gridSearchPolarAngle(axis, target, axisPoint);
    if (std::abs(a1 - a0) > kUnwrapThreshold)
        unwrapAngles(a0, a1);
    double s0 = gridSearchAxial(axis, origin);
    double s1 = gridSearchAxial(axis, target);
    double ea = (a1 - a0) / (n - 1);
    double es = (s1 - s0) / (n - 1);
    Eigen::MatrixXd table(n, n);
    // The circle's offsets from the axis at each column's polar angle, shared
    // by every row: the points are those of pointOnCylinderX and Y.
    Eigen::ArrayXd across(n);
    Eigen::ArrayXd down(n);
    const bool alongY = axis == CylinderAxis::AlongY;
    for (int refinement = 0; std::abs(es) > tolerance || std::abs(ea) > tolerance; ++refinement) {
        // A range that does not fit a double would never shrink.
        if (!std::isfinite(es) || !std::isfinite(ea) || refinement == kGridSearchRefinements)
            return SurfaceRayModel::noPath();
        for (int i = 0; i < n; ++i) {
            const double a = a0 + i * ea;
            across(i) = radius * std::cos(a);
            down(i) = radius * std::sin(a);
        }
        for (int u = 0; u < n; ++u) {
            const double s = s0 + u * es;
            for (int i = 0; i < n; ++i) {
                const Point3D p = alongY ? Point3D(axisPoint.x() + across(i), s, axisPoint.z() + down(i))
                                         : Point3D(s, axisPoint.y() + across(i), axisPoint.z() + down(i));
                table(u, i) = (origin - p).norm() / wedgeVelocity + (target - p).norm() / partVelocity;
            }
        }
        const GridCell cell = minimumCell(table);
        a0 += (cell.column - 1) * ea;
        a1 = a0 + 2 * ea;
        s0 += (cell.row - 1) * es;
        s1 = s0 + 2 * es;
        ea = 2 * ea / (n - 1);
        es = (s1 - s0) / (n - 1);
    }
    const Point3D entry = gridSearchPoint(axis, (a0 + a1) / 2, (s0 + s1) / 2, axisPoint, radius);
    if (!entry.allFinite())
        return SurfaceRayModel::noPath();
    return {FocalLawStatus{}, entry};
}
