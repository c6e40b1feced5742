// The cylinders along x and y, convex and concave: the least-time entry
// against a brute-force search over the surface, across the angle seam
// too; Snell's law at the normal for a given direction, and the
// incidences that cannot enter.

#include "compute/laws/cylindergridsearch.h"
#include "compute/laws/probedescription.h"
#include "compute/laws/surfaceraymodelfactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kCylinderPi = 3.14159265358979323846;

// Sets the wedge and the contact alone; the remaining members keep the defaults of
// ProbeDescription.
ProbeDescription cylinderContact(int kind, double radius, double wedgeVelocity)
{
    ProbeDescription d;
    d.hasWedge = true;
    d.contactSurface = kind;
    d.curvatureRadius = radius;
    d.wedgeVelocity = wedgeVelocity;
    return d;
}

bool cylinderAlongY(int kind)
{
    return kind == ProbeDescription::ConvexAlongY || kind == ProbeDescription::ConcaveAlongY;
}

// A point at polar angle a (degrees) and distance r from the axis through
// k, at abscissa s along it.
Point3D cylinderPolar(int kind, const Point3D &k, double degrees, double r, double s)
{
    // The angle is measured from x or y towards z, depending on the axis. So -90 degrees lies at
    // smaller z than the axis, where a convex part faces the wedge, and +90 at larger z, where a
    // concave one does.
    const double a = degrees * kCylinderPi / 180.0;
    return cylinderAlongY(kind) ? pointOnCylinderY(a, s, k, r) : pointOnCylinderX(a, s, k, r);
}

// For a convex surface the origin lies farther from the axis than the radius and the target
// nearer; for a concave one it is the reverse. With the radius of 50 below, 70 and 25 are a convex
// pair, 30 and 80 a concave one.
struct CylinderCase
{
    const char *what;
    int kind;
    // Polar angles in degrees, distances from the axis and abscissae
    // along it of the origin (in the wedge) and the target (in the part).
    double originAngle, originRadius, originAlong;
    double targetAngle, targetRadius, targetAlong;
};

const double kCylinderRadius = 50.0;
// None of the coordinates is zero, so a model that forgets to add or subtract the axis position
// gives a wrong point.
const Point3D kCylinderAxis(3.0, -2.0, 55.0);

// In the seam cases the angles 178 and -175 are 7 degrees apart on the cylinder but 353 apart as
// numbers. A search between the raw values would run round the far side, so the angles have to be
// unwrapped first.
const CylinderCase kCylinderCases[] = {
    {"convex along y", ProbeDescription::ConvexAlongY, -95.0, 70.0, 1.0, -60.0, 25.0, 4.0},
    {"convex along x", ProbeDescription::ConvexAlongX, -80.0, 65.0, -3.0, -110.0, 30.0, 6.0},
    {"concave along y", ProbeDescription::ConcaveAlongY, 85.0, 30.0, 2.0, 60.0, 80.0, -5.0},
    {"concave along x", ProbeDescription::ConcaveAlongX, 100.0, 35.0, 0.0, 70.0, 75.0, 8.0},
    {"convex along y across the seam", ProbeDescription::ConvexAlongY, 178.0, 60.0, 0.0, -175.0, 40.0, 2.0},
    {"convex along x across the seam", ProbeDescription::ConvexAlongX, -177.0, 58.0, 1.0, 176.0, 42.0, -2.0},
    {"concave along y across the seam", ProbeDescription::ConcaveAlongY, 179.0, 35.0, 0.0, -176.0, 70.0, 3.0},
};

// Two straight legs, each at its own velocity. By Fermat's principle the refracted ray passes
// through the surface point where this sum is least, which is why the tests can compare times
// instead of angles.
double cylinderTime(const Point3D &origin, const Point3D &p, const Point3D &target, double vw, double vp)
{
    return (origin - p).norm() / vw + (target - p).norm() / vp;
}

TEST(CylinderSurfaceRayModels, theLeastTimeEntryIsTheBruteForceMinimumOverTheSurface)
{
    const double vw = 2.33;
    const double vp = 3.24;
    for (const CylinderCase &c : kCylinderCases) {
        SCOPED_TRACE(c.what);
        const Point3D origin = cylinderPolar(c.kind, kCylinderAxis, c.originAngle, c.originRadius, c.originAlong);
        const Point3D target = cylinderPolar(c.kind, kCylinderAxis, c.targetAngle, c.targetRadius, c.targetAlong);
        const auto model = makeSurfaceRayModel(c.kind);
        const SurfaceRayModel::PathEntry entry =
            model->entryPointBetween(origin, cylinderContact(c.kind, kCylinderRadius, vw), vp, target, kCylinderAxis);
        ASSERT_EQ(entry.status.code, FocalLawStatus::Success);
        const Point3D radial = entry.point - kCylinderAxis;
        // The distance from the axis leaves out the coordinate along it. It has to equal the
        // radius, or a quicker point off the surface could pass the time comparisons below.
        const double off =
            cylinderAlongY(c.kind) ? Point2D(radial.x(), radial.z()).norm() : Point2D(radial.y(), radial.z()).norm();
        EXPECT_NEAR(off, kCylinderRadius, 1e-9);
        const double time = cylinderTime(origin, entry.point, target, vw, vp);

        // The whole circle, and the axial span between the two points and
        // beyond, every 0.1 degree and 0.05 mm.
        double bestTime = std::numeric_limits<double>::infinity();
        Point3D best = zeroPoint3D;
        // The quickest point lies between the two abscissae along the axis; the margin of 5 on
        // both sides shows that the search was not held to that span by the test itself.
        const double low = std::min(c.originAlong, c.targetAlong) - 5.0;
        const double high = std::max(c.originAlong, c.targetAlong) + 5.0;
        for (int i = 0; i < 3600; ++i) {
            for (double s = low; s <= high; s += 0.05) {
                const Point3D p = cylinderPolar(c.kind, kCylinderAxis, i * 0.1, kCylinderRadius, s);
                const double t = cylinderTime(origin, p, target, vw, vp);
                if (t < bestTime) {
                    bestTime = t;
                    best = p;
                }
            }
        }
        // The entry may not be slower than the best point of the grid; the small margin covers
        // rounding.
        EXPECT_LE(time, bestTime + 1e-12);
        // On a radius of 50, a step of 0.1 degree is an arc of about 0.087, and the axial step is
        // 0.05. The nearest grid point is therefore at most about 0.05 from the true minimum, and
        // 0.1 leaves room for that.
        EXPECT_LT((entry.point - best).norm(), 0.1);

        // Within the search's tolerance of the minimum: no point ten
        // tolerances away about or along the axis is quicker.
        const double h = 10.0 * SurfaceRayModel::kTolerance;
        // Recovers the polar angle and the abscissa of the entry, so that it can be shifted along
        // the surface. In the loops h is added to the angle in radians and to the abscissa as a
        // length.
        const double a =
            cylinderAlongY(c.kind) ? std::atan2(radial.z(), radial.x()) : std::atan2(radial.z(), radial.y());
        const double s = cylinderAlongY(c.kind) ? entry.point.y() : entry.point.x();
        for (int da = -1; da <= 1; ++da) {
            for (int ds = -1; ds <= 1; ++ds) {
                const Point3D p = cylinderAlongY(c.kind)
                    ? pointOnCylinderY(a + da * h, s + ds * h, kCylinderAxis, kCylinderRadius)
                    : pointOnCylinderX(a + da * h, s + ds * h, kCylinderAxis, kCylinderRadius);
                // With da and ds both 0 the entry itself is rebuilt from its angle, and its time
                // may differ in the last digits; the 1e-15 allows for that.
                EXPECT_LE(time, cylinderTime(origin, p, target, vw, vp) + 1e-15) << da << ", " << ds;
            }
        }
    }
}

TEST(CylinderSurfaceRayModels, pointsAtOnePlaceEnterRightBetweenThem)
{
    // Origin and target on one radius: the search has nothing to refine
    // and takes the middle of its start ranges, the radius itself.
    const Point3D k(0.0, 0.0, 60.0);
    // From the axis at z = 60 the origin is 70 away and the target 20, both straight towards
    // smaller z. The radius of 50 puts the entry at z = 60 - 50 = 10, with y unchanged at 2.
    const auto model = makeSurfaceRayModel(ProbeDescription::ConvexAlongY);
    const SurfaceRayModel::PathEntry entry = model->entryPointBetween(
        {0.0, 2.0, -10.0}, cylinderContact(ProbeDescription::ConvexAlongY, 50.0, 2.33), 3.24, {0.0, 2.0, 40.0}, k);
    ASSERT_EQ(entry.status.code, FocalLawStatus::Success);
    EXPECT_NEAR((entry.point - Point3D(0.0, 2.0, 10.0)).norm(), 0.0, 1e-12);
}

TEST(CylinderSurfaceRayModels, pointsThatAreNotFiniteHaveNoEntry)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int kind : {1, 2, 3, 4}) {
        const auto model = makeSurfaceRayModel(kind);
        // The third target has finite coordinates, but its distance from an origin at -1e308 is
        // 2e308, beyond the largest double. A check of the inputs alone would miss it; the
        // differences have to be finite as well.
        for (const Point3D &target :
             {Point3D(nan, 0, 30), Point3D(0, inf, 30), Point3D(1e308, 1e308, 30), Point3D(0, 0, -inf)}) {
            const SurfaceRayModel::PathEntry entry = model->entryPointBetween(
                {-1e308, -1e308, -10}, cylinderContact(kind, 50.0, 2.33), 3.24, target, {0, 0, 60});
            EXPECT_EQ(entry.status.code, FocalLawStatus::NoEntryPoint) << kind << " " << target.transpose();
        }
    }
}

// A ray refracted at a surface of normal n: sin(incidence) / vw equals
// sin(refraction) / vp, and the two legs lie on opposite sides of n.
void expectSnellAtNormal(const Point2D &incoming, const Point2D &outgoing, const Point2D &normal, double vw, double vp)
{
    // The signed angle from u to v, from their cross and dot products. atan2 needs the ratio
    // alone, so neither vector has to be normalised.
    const auto angle = [](const Point2D &u, const Point2D &v) {
        return std::atan2(u.x() * v.y() - u.y() * v.x(), u.dot(v));
    };
    const double incidence = angle(normal, incoming);
    const double refraction = angle(normal, outgoing);
    EXPECT_NEAR(std::sin(incidence) / vw, std::sin(refraction) / vp, 1e-12);
    // A product that is not negative means that both angles turn the same way from the normal.
    // Near normal incidence rounding may leave tiny values of opposite sign, which the margin
    // admits.
    EXPECT_GE(incidence * refraction, -1e-20);
}

TEST(CylinderSurfaceRayModels, aDirectionAlongYEntersWhereSnellsLawAtTheNormalSendsIt)
{
    const double vw = 2.33;
    const double vp = 3.24;
    const double r = 100.0;
    const struct
    {
        int kind;
        Point3D axis;
    } cylinders[] = {{ProbeDescription::ConvexAlongY, {0, 0, 100}}, {ProbeDescription::ConcaveAlongY, {0, 0, -100}}};
    // With a radius of 100 both cylinders touch z = 0 at x = 0: the convex one at 100 - 100, the
    // concave one at -100 + 100. The origins at x = -5 and 5 make the normal lean either way.
    for (const auto &c : cylinders) {
        const auto model = makeSurfaceRayModel(c.kind);
        for (double x : {-5.0, 5.0}) {
            for (double degrees : {-30.0, 0.0, 20.0}) {
                SCOPED_TRACE(testing::Message() << c.kind << " from x " << x << " at " << degrees);
                const Point3D origin(x, 1.5, -20.0);
                const double a = degrees * kCylinderPi / 180.0;
                const Point3D direction(std::sin(a), 0.0, std::cos(a));
                const SurfaceRayModel::DirectedEntry entry =
                    model->entryPointForDirection(origin, cylinderContact(c.kind, r, vw), vp, direction, c.axis);
                ASSERT_TRUE(entry.point.allFinite());
                // The direction has no y component and the cylinder runs along y, so the ray stays
                // in its plane and y must be carried over exactly.
                EXPECT_EQ(entry.point.y(), origin.y());
                const Point2D radial(entry.point.x() - c.axis.x(), entry.point.z() - c.axis.z());
                EXPECT_NEAR(radial.norm(), r, 1e-9);
                // The normal into the part, and its tilt from z.
                const Point2D normal = c.kind == ProbeDescription::ConvexAlongY ? Point2D(-radial) : radial;
                EXPECT_NEAR(entry.tilt, std::atan2(normal.x(), normal.y()), 1e-12);
                // The direction's angle from z is its angle from the normal.
                const Point2D outgoing(std::sin(a + entry.tilt), std::cos(a + entry.tilt));
                // The incoming vector runs from the origin to the entry, in the direction of
                // travel like the outgoing one, so that both angles from the normal can be
                // compared in sign.
                const Point2D incoming(entry.point.x() - origin.x(), entry.point.z() - origin.z());
                expectSnellAtNormal(incoming, outgoing, normal, vw, vp);
            }
        }
    }
}

TEST(CylinderSurfaceRayModels, aDirectionAlongXEntersOnThePlaneTouchingTheCylinder)
{
    const double vw = 2.33;
    const double vp = 3.24;
    // The axis is 3 away from the origin in y. There the convex cylinder itself lies at 49 -
    // sqrt(2500 - 9), about -0.975, while the touching plane is at -1. The 1e-12 below tells the
    // two apart.
    const Point3D axis(0.0, 4.0, 49.0);
    const Point3D origin(2.0, 1.0, -12.0);
    const double a = 0.4;
    const Point3D direction(std::sin(a), 0.0, std::cos(a));
    const struct
    {
        int kind;
        double plane;
    } cases[] = {{ProbeDescription::ConvexAlongX, 49.0 - 50.0}, {ProbeDescription::ConcaveAlongX, 49.0 + 50.0}};
    for (const auto &c : cases) {
        const SurfaceRayModel::DirectedEntry entry = makeSurfaceRayModel(c.kind)->entryPointForDirection(
            origin, cylinderContact(c.kind, 50.0, vw), vp, direction, axis);
        ASSERT_TRUE(entry.point.allFinite()) << c.kind;
        // The plane's normal is z itself, so there is no tilt, and the given direction is used as
        // an angle from z without correction.
        EXPECT_EQ(entry.tilt, 0.0);
        EXPECT_NEAR(entry.point.z(), c.plane, 1e-12) << c.kind;
        const Point3D ray = entry.point - origin;
        EXPECT_NEAR(std::sin(std::atan2(ray.x(), ray.z())) / vw, std::sin(a) / vp, 1e-12) << c.kind;
    }
}

TEST(CylinderSurfaceRayModels, incidencesThatCannotBeReachedHaveNoEntry)
{
    // In the first case Snell's law asks for a sine of 3.24 / 2.33 * sin(60), about 1.2, which no
    // angle has. In the second the sine is about 0.46, but an origin 30 from the axis can meet a
    // radius of 100 at a sine of 0.3 at most. A part velocity of 0 leaves the ratio without a
    // finite value.
    const struct
    {
        const char *what;
        int kind;
        Point3D origin;
        Point3D axis;
        double wedgeVelocity;
        double partVelocity;
        double degrees;
    } cases[] = {
        {"a wedge faster than the part", ProbeDescription::ConvexAlongY, {0, 0, -10}, {0, 0, 100}, 3.24, 2.33, 60.0},
        {"an origin nearer the axis than the radius",
         ProbeDescription::ConcaveAlongY,
         {0, 0, -70},
         {0, 0, -100},
         2.33,
         3.24,
         40.0},
        {"the same along x", ProbeDescription::ConcaveAlongX, {0, 0, -10}, {0, 0, -100}, 3.24, 2.33, 60.0},
        {"a part velocity of 0", ProbeDescription::ConvexAlongY, {0, 0, -10}, {0, 0, 100}, 2.33, 0.0, 10.0},
    };
    for (const auto &c : cases) {
        const double a = c.degrees * kCylinderPi / 180.0;
        const SurfaceRayModel::DirectedEntry entry = makeSurfaceRayModel(c.kind)->entryPointForDirection(
            c.origin, cylinderContact(c.kind, 100.0, c.wedgeVelocity), c.partVelocity, {std::sin(a), 0.0, std::cos(a)},
            c.axis);
        // DirectedEntry reports a missing entry through a point that is not finite, where the
        // search between two points sets a status code. Callers have to test the point before
        // using it.
        EXPECT_FALSE(entry.point.allFinite()) << c.what;
    }
}

TEST(CylinderSurfaceRayModels, eachContactKindHasItsModelAndOthersNone)
{
    // For an unknown kind the factory returns an empty pointer and does not throw or fall back to
    // the flat model, so the result has to be tested before use.
    for (int kind : {0, 1, 2, 3, 4})
        EXPECT_TRUE(makeSurfaceRayModel(kind)) << kind;
    for (int kind : {-1, 5, 99})
        EXPECT_FALSE(makeSurfaceRayModel(kind)) << kind;
    // Each model keeps to its own surface: a flat one answers on z = 0,
    // a cylinder on its radius.
    const Point3D k(0, 0, 60);
    // The description says contact kind 0 and is passed to the cylinder models as well: the
    // surface follows from the model that was made, not from contactSurface. The radius and the
    // wedge velocity still come from here.
    const ProbeDescription contact = cylinderContact(0, 50.0, 2.33);
    EXPECT_EQ(makeSurfaceRayModel(0)->entryPointBetween({0, 0, -10}, contact, 3.24, {20, 0, 30}, k).point.z(), 0.0);
    for (int kind : {1, 2}) {
        const Point3D p =
            makeSurfaceRayModel(kind)->entryPointBetween({0, 0, -10}, contact, 3.24, {20, 0, 30}, k).point;
        const Point3D radial = p - k;
        // Kind 2 runs along y and is measured in x and z, kind 1 along x and is measured in y and
        // z. Both use the same target at x = 20, which is across the axis for one and along it for
        // the other.
        EXPECT_NEAR(kind == 2 ? Point2D(radial.x(), radial.z()).norm() : Point2D(radial.y(), radial.z()).norm(), 50.0,
                    1e-9)
            << kind;
    }
}

} // namespace
