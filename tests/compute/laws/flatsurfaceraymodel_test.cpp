// The flat contact: Snell's law for a given direction, the least-time
// entry against a brute-force search along the interface, the straight
// line of equal velocities, and the inputs that have no entry.

#include "compute/laws/flatsurfaceraymodel.h"
#include "compute/laws/probedescription.h"
#include "compute/laws/surfaceraymodelfactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Compares the flat model from the factory with answers obtained without it: a sampled search for
// the least time, a straight line worked by hand, and Snell's ratio recomputed from the returned
// ray. The interface is the plane z = 0, with elements at negative z above it and targets at
// positive z below. Points between two ends go through entryPointBetween, given directions through
// entryPointForDirection, and a failure shows in both as a point that is not finite.
constexpr double kFlatPi = 3.14159265358979323846;

ProbeDescription flatContact(double wedgeVelocity)
{
    ProbeDescription d;
    d.hasWedge = true;
    d.contactSurface = ProbeDescription::FlatContact;
    d.wedgeVelocity = wedgeVelocity;
    return d;
}

// The sum of two straight legs, each at its own velocity. Along a line in the interface this time
// is convex, so it has a single minimum, and a coarse search followed by a fine one cannot settle
// in a wrong valley.
double flatTravelTime(const Point3D &origin, const Point3D &entry, const Point3D &target, double vw, double vp)
{
    return (entry - origin).norm() / vw + (target - entry).norm() / vp;
}

// Origin and target must have the same y in a row, because the brute force moves the entry along x
// alone and keeps the origin's y.
struct FlatLeastTimeCase
{
    const char *what;
    Point3D origin;
    Point3D target;
    double wedgeVelocity;
    double partVelocity;
};

const FlatLeastTimeCase kFlatLeastTimeCases[] = {
    {"a wedge element ahead of a shear-wave focus", {-12.0, 3.0, -18.0}, {25.0, 3.0, 30.0}, 2.33, 3.24},
    {"the focus behind the element", {10.0, 0.0, -8.0}, {-14.0, 0.0, 22.0}, 2.33, 3.24},
    {"a long way ahead, shallow", {0.0, -1.0, -25.0}, {70.0, -1.0, 4.0}, 2.33, 5.9},
    {"a deep focus nearly below", {1.0, 0.0, -10.0}, {1.5, 0.0, 60.0}, 2.33, 3.24},
    {"a wedge faster than the part", {0.0, 0.0, -15.0}, {30.0, 0.0, 10.0}, 3.24, 2.33},
    {"water and steel", {-5.0, 2.0, -40.0}, {12.0, 2.0, 15.0}, 1.48, 5.9},
    {"velocities nearly equal, but not within the tolerance", {0.0, 0.0, -10.0}, {20.0, 0.0, 30.0}, 3.0, 3.0006},
    // Where the closed-form root alone loses its digits.
    {"a focus three hundredths of a micrometre aside", {0.0, 0.0, -10.0}, {3e-5, 0.0, 40.0}, 2.33, 3.24},
    {"a shallow focus a tenth of a micrometre aside, high above", {0.0, 0.0, -30.0}, {1e-4, 0.0, 0.5}, 2.33, 2.3301},
    {"a focus a micrometre aside, velocities nearly equal", {0.0, 0.0, -10.0}, {1e-3, 0.0, 40.0}, 2.33, 2.3301},
    {"water above a slow part", {0.0, 0.0, -30.0}, {3e-5, 0.0, 5.0}, 2.33, 1.48},
};

// The least time along the line z = 0 of the vertical plane, by sampling
// it every step from low to high.
struct FlatBruteForce
{
    double t = 0.0;
    // Starts at infinity so that the first sample is taken whatever its time.
    double time = std::numeric_limits<double>::infinity();
};

FlatBruteForce flatBruteForce(const FlatLeastTimeCase &c, double low, double high, double step)
{
    FlatBruteForce best;
    for (int i = 0; low + i * step <= high; ++i) {
        // Computed from the index instead of by repeated addition, so rounding does not build up
        // over tens of thousands of steps.
        const double x = low + i * step;
        const double time =
            flatTravelTime(c.origin, Point3D(x, c.origin.y(), 0.0), c.target, c.wedgeVelocity, c.partVelocity);
        if (time < best.time)
            best = {x, time};
    }
    return best;
}

TEST(FlatSurfaceRayModel, theLeastTimeEntryIsTheBruteForceMinimumAlongTheInterface)
{
    const auto model = makeSurfaceRayModel(ProbeDescription::FlatContact);
    for (const FlatLeastTimeCase &c : kFlatLeastTimeCases) {
        SCOPED_TRACE(c.what);
        const SurfaceRayModel::PathEntry entry =
            model->entryPointBetween(c.origin, flatContact(c.wedgeVelocity), c.partVelocity, c.target, zeroPoint3D);
        // The row stops here on failure, since the coordinates below mean nothing without a
        // successful status.
        ASSERT_EQ(entry.status.code, FocalLawStatus::Success);
        EXPECT_EQ(entry.point.z(), 0.0);
        EXPECT_EQ(entry.point.y(), c.origin.y());
        // Every 0.1 mm over both abscissae and 20 mm beyond, then every
        // 1e-5 mm around the best sample (the time is too flat at its
        // minimum to tell finer steps apart).
        const double low = std::min(c.origin.x(), c.target.x()) - 20.0;
        const double high = std::max(c.origin.x(), c.target.x()) + 20.0;
        // For the first row this samples x from -32 to 45, some 770 points.
        const FlatBruteForce coarse = flatBruteForce(c, low, high, 0.1);
        // The true minimum lies within one coarse step, 0.1, of the best sample, so 0.2 to either
        // side is sure to hold it; that takes about 40 000 samples.
        const FlatBruteForce fine = flatBruteForce(c, coarse.t - 0.2, coarse.t + 0.2, 1e-5);
        EXPECT_NEAR(entry.point.x(), fine.t, 2e-5);
        // The position test alone would accept a point slightly off the minimum. The model's time
        // must also be no longer than the best sampled one, with 1e-13 left for rounding.
        EXPECT_LE(flatTravelTime(c.origin, entry.point, c.target, c.wedgeVelocity, c.partVelocity), fine.time + 1e-13);
    }
}

TEST(FlatSurfaceRayModel, equalVelocitiesGiveTheStraightLine)
{
    const auto model = makeSurfaceRayModel(ProbeDescription::FlatContact);
    const Point3D origin(1.0, 2.0, -10.0);
    const Point3D target(21.0, 2.0, 30.0);
    // The second velocity differs by one part in 1e8. Its exact least-time entry would lie roughly
    // 5e-8 mm from the straight line, far more than the 1e-12 allowed below, so the model has to
    // treat the pair as equal.
    for (double partVelocity : {3.0, 3.0 * (1.0 + 1e-8)}) {
        const SurfaceRayModel::PathEntry entry =
            model->entryPointBetween(origin, flatContact(3.0), partVelocity, target, zeroPoint3D);
        ASSERT_EQ(entry.status.code, FocalLawStatus::Success) << partVelocity;
        // The interface is 10 of the 40 mm of depth between the points, a quarter of the way: x =
        // 1 + 20 / 4 = 6.
        EXPECT_NEAR((entry.point - Point3D(6.0, 2.0, 0.0)).norm(), 0.0, 1e-12) << partVelocity;
    }
}

TEST(FlatSurfaceRayModel, aTargetStraightBelowOrAlmostEntersBetweenTheTwo)
{
    const auto model = makeSurfaceRayModel(ProbeDescription::FlatContact);
    const Point3D origin(4.0, -1.0, -10.0);
    // With an offset of 0 the two bounds below coincide and the entry must be exactly x = 4; the
    // tiny offsets leave an interval in which lost digits would show at once.
    for (double offset : {0.0, 1e-10, 2e-6, 3e-5}) {
        const SurfaceRayModel::PathEntry entry =
            model->entryPointBetween(origin, flatContact(2.33), 3.24, origin + Point3D(offset, 0.0, 40.0), zeroPoint3D);
        ASSERT_EQ(entry.status.code, FocalLawStatus::Success) << offset;
        EXPECT_GE(entry.point.x(), origin.x()) << offset;
        EXPECT_LE(entry.point.x(), origin.x() + offset) << offset;
    }
}

TEST(FlatSurfaceRayModel, inputsWithoutAPathHaveNoEntryPoint)
{
    const auto model = makeSurfaceRayModel(ProbeDescription::FlatContact);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *what;
        double wedgeVelocity;
        double partVelocity;
        Point3D target;
    } cases[] = {{"a part velocity of 0", 2.33, 0.0, {20, 0, 30}},
                 {"a wedge velocity of 0", 0.0, 3.24, {20, 0, 30}},
                 {"a part velocity that is not a number", 2.33, nan, {20, 0, 30}},
                 {"a target that is not a number", 2.33, 3.24, {nan, 0, 30}},
                 {"a target at infinity", 2.33, 3.24, {inf, 0, 30}}};
    for (const auto &c : cases) {
        const SurfaceRayModel::PathEntry entry =
            model->entryPointBetween({0, 0, -10}, flatContact(c.wedgeVelocity), c.partVelocity, c.target, zeroPoint3D);
        EXPECT_EQ(entry.status.code, FocalLawStatus::NoEntryPoint) << c.what;
        // The point must be unusable as well as the status bad, so a caller that looks at the
        // point alone still notices the failure.
        EXPECT_FALSE(entry.point.allFinite()) << c.what;
    }
}

TEST(FlatSurfaceRayModel, aGivenDirectionEntersWhereSnellsLawSendsIt)
{
    const auto model = makeSurfaceRayModel(ProbeDescription::FlatContact);
    const Point3D origin(3.0, -2.0, -15.0);
    const double vw = 2.33;
    const double vp = 3.24;
    // Refracted angles from the normal, and azimuths about it.
    const struct
    {
        double refracted;
        double azimuth;
    } cases[] = {{0.0, 0.0}, {kFlatPi / 4, 0.0}, {kFlatPi / 4, kFlatPi}, {kFlatPi / 3, 1.0}, {0.2, -2.5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refracted);
        SCOPED_TRACE(c.azimuth);
        // The factor of 3 makes the direction longer than a unit vector, so the model may not take
        // its components for sines and cosines as they stand.
        const Point3D direction = 3.0
            * Point3D(std::sin(c.refracted) * std::cos(c.azimuth), std::sin(c.refracted) * std::sin(c.azimuth),
                      std::cos(c.refracted));
        const SurfaceRayModel::DirectedEntry entry =
            model->entryPointForDirection(origin, flatContact(vw), vp, direction, zeroPoint3D);
        EXPECT_EQ(entry.tilt, 0.0);
        ASSERT_TRUE(entry.point.allFinite());
        EXPECT_EQ(entry.point.z(), 0.0);
        const Point3D ray = entry.point - origin;
        const double incidence = std::atan2(ray.head<2>().norm(), ray.z());
        // Recomputes Snell's ratio from the ray itself. At 45 degrees refracted the incidence sine
        // is 0.7071 * 2.33 / 3.24 = 0.5085, about 30.6 degrees, which puts the entry 8.86 mm
        // sideways from an element 15 mm up.
        EXPECT_NEAR(std::sin(incidence) / vw, std::sin(c.refracted) / vp, 1e-12);
        // The ray keeps the direction's azimuth.
        if (c.refracted != 0.0)
            EXPECT_NEAR(std::atan2(ray.y(), ray.x()), std::atan2(direction.y(), direction.x()), 1e-12);
        else
            EXPECT_NEAR(ray.head<2>().norm(), 0.0, 1e-12);
    }
}

TEST(FlatSurfaceRayModel, aDirectionBeyondTheCriticalAngleHasNoEntry)
{
    const auto model = makeSurfaceRayModel(ProbeDescription::FlatContact);
    // A wedge faster than the part: sin(60 deg) * 3.24 / 2.33 > 1.
    const SurfaceRayModel::DirectedEntry entry = model->entryPointForDirection(
        {0, 0, -10}, flatContact(3.24), 2.33, {std::sin(kFlatPi / 3), 0.0, std::cos(kFlatPi / 3)}, zeroPoint3D);
    // The incidence sine would have to be about 1.2, which no angle has, and the model answers
    // with a point that is not finite.
    EXPECT_FALSE(entry.point.allFinite());
}

} // namespace
