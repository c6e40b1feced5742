#include "compute/laws/flatsurfaceraymodel.h"

#include "compute/laws/probedescription.h"
#include "support/arcsandangles.h"
#include "support/axisrotations.h"
#include "support/complexroot.h"
#include "support/polynomialroots.h"

#include <array>
#include <cmath>

namespace {

// Newton's steps on Snell's condition stop below this (mm), or after so
// many steps, bisecting wherever a step would leave the bracket.
constexpr double kFlatPolishStep = 1e-12;
constexpr int kFlatPolishSteps = 100;

// The path of one least-time problem in the vertical plane: the target
// lies D further along x and d below the contact, the origin h above it.
struct FlatPath
{
    double bigD;
    double h;
    double d;
    double wedgeVelocity;
    double partVelocity;

    // The travel time's derivative along the interface: Snell's condition,
    // increasing in t and zero at the least-time entry.
    double snell(double t) const
    {
        return t / (wedgeVelocity * std::hypot(t, h)) - (bigD - t) / (partVelocity * std::hypot(bigD - t, d));
    }
    double snellSlope(double t) const
    {
        const double wedge = std::hypot(t, h);
        const double part = std::hypot(bigD - t, d);
        return h * h / (wedgeVelocity * wedge * wedge * wedge) + d * d / (partVelocity * part * part * part);
    }
};

// The real root of Snell's quartic in t (squared, so that it also holds
// roots beyond the origin or the target): the one nearest either end.
// Not a number when no root is real.
double flatQuarticRoot(const FlatPath &p)
{
    const double ratio = p.partVelocity / p.wedgeVelocity;
    const double m = ratio * ratio;
    const double k = m - 1.0;
    const double bigD = p.bigD;
    const double h2 = p.h * p.h;
    std::array<ComplexRoot, 4> roots;
    solveQuartic(-2.0 * bigD, bigD * bigD + (m * p.d * p.d - h2) / k, 2.0 * bigD * h2 / k, -bigD * bigD * h2 / k,
                 roots[0], roots[1], roots[2], roots[3]);
    double best = std::nan("");
    const auto nearEnd = [bigD](double t) { return std::min(std::abs(t), std::abs(t - bigD)); };
    for (const ComplexRoot &root : roots) {
        if (std::abs(root.imag) >= FlatSurfaceRayModel::kEpsilon || std::isnan(root.real))
            continue;
        if (std::isnan(best) || nearEnd(root.real) < nearEnd(best))
            best = root.real;
    }
    return best;
}

// The entry lies between the origin's abscissa and the target's, where
// Snell's condition changes sign. The closed-form root loses its digits
// when D is small beside the heights or the velocities nearly equal (the
// quartic's coefficients then span many orders), so it only starts
// Newton's steps, which a bisection keeps inside the bracket.
double flatPolishedRoot(const FlatPath &p, double start)
{
    double low = std::min(0.0, p.bigD);
    double high = std::max(0.0, p.bigD);
    double t = start > low && start < high ? start : (low + high) / 2;
    for (int step = 0; step < kFlatPolishSteps; ++step) {
        const double f = p.snell(t);
        if (f == 0.0)
            return t;
        (f < 0.0 ? low : high) = t;
        double next = t - f / p.snellSlope(t);
        if (!(next > low && next < high))
            next = (low + high) / 2;
        if (std::abs(next - t) <= kFlatPolishStep)
            return next;
        t = next;
    }
    return t;
}

// The entry's abscissa t, from the origin, on the least-time path.
double flatLeastTimeOffset(const FlatPath &p, int gridSize, double tolerance)
{
    if (std::abs(p.bigD) < FlatSurfaceRayModel::kEpsilon)
        return 0.0;
    if (std::abs(p.bigD) < (gridSize - 1) * tolerance)
        return p.bigD * FlatSurfaceRayModel::kSmallOffsetFraction;
    const double ratio = p.partVelocity / p.wedgeVelocity;
    if (std::abs(ratio * ratio - 1.0) < FlatSurfaceRayModel::kEqualVelocityTolerance)
        return p.bigD * p.h / (p.h + p.d);
    return flatPolishedRoot(p, flatQuarticRoot(p));
}

} // namespace

Point3D FlatSurfaceRayModel::entryForDirection(const Point3D &origin, double wedgeVelocity, double partVelocity,
                                               const Point3D &direction)
{
    if (!usableVelocities(wedgeVelocity, partVelocity))
        return noEntry();
    const double phi = std::atan2(direction.y(), direction.x());
    Point3D o = origin;
    rotateAboutZ(o, -phi);
    const double partAngle = angleBetween(direction, Point3D::UnitZ());
    const double sine = wedgeVelocity / partVelocity * std::sin(partAngle);
    if (!(std::abs(sine) <= 1.0))
        return noEntry();
    Point3D entry(o.x() - o.z() * std::tan(std::asin(sine)), o.y(), 0.0);
    rotateAboutZ(entry, phi);
    return entry;
}

SurfaceRayModel::DirectedEntry
FlatSurfaceRayModel::entryPointForDirection(const Point3D &origin, const ProbeDescription &contact, double partVelocity,
                                            const Point3D &direction, const Point3D &) const
{
    return {entryForDirection(origin, contact.wedgeVelocity, partVelocity, direction), 0.0};
}

SurfaceRayModel::PathEntry FlatSurfaceRayModel::entryPointBetween(const Point3D &origin,
                                                                  const ProbeDescription &contact, double partVelocity,
                                                                  const Point3D &target, const Point3D &) const
{
    if (!usableVelocities(contact.wedgeVelocity, partVelocity) || !origin.allFinite() || !target.allFinite())
        return noPath();
    const FlatPath path{target.x() - origin.x(), -origin.z(), target.z(), contact.wedgeVelocity, partVelocity};
    const Point3D entry(origin.x() + flatLeastTimeOffset(path, gridSize(), tolerance()), origin.y(), 0.0);
    if (!entry.allFinite())
        return noPath();
    return {FocalLawStatus{}, entry};
}
