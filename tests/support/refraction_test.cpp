/*
 * Checks the refraction of a unit direction at a surface against Snell's law, where the ratio eta
 * scales the sine of the incident angle. The surface is y = 0 with its normal along y, so the x
 * component of a direction is that sine and can be compared directly. An empty result stands for
 * total reflection, which is why tests assert that a value exists before they use it.
 */
#include "support/refraction.h"

#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// A ray coming down onto the surface y = 0 at the incident angle from the
// normal, refracted into media of the velocity ratio eta.
struct SnellCase
{
    double incidentDegrees;
    double eta;
};

void PrintTo(const SnellCase &c, std::ostream *os)
{
    *os << c.incidentDegrees << " degrees, eta " << c.eta;
}

// Gives a unit vector: 0 degrees is straight down, 90 degrees runs along the surface.
Point2D downwardAt(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return Point2D(std::sin(a), -std::cos(a));
}

class SnellsLaw : public testing::TestWithParam<SnellCase>
{
};

const Point2D kUp(0, 1);

} // namespace

TEST_P(SnellsLaw, transmitsAtTheAngleWhoseSineIsScaledByTheRatio)
{
    const SnellCase c = GetParam();
    const Point2D d = downwardAt(c.incidentDegrees);
    const Optional<Point2D> t = refractDirection(d, kUp, c.eta);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->norm(), 1.0, 1e-12);
    EXPECT_LT(t->y(), 0.0) << "goes on into the second medium";
    EXPECT_NEAR(t->x(), c.eta * d.x(), 1e-12) << "sin(transmitted) = eta sin(incident)";
    // The surface normal may point either way.
    const Optional<Point2D> flipped = refractDirection(d, -kUp, c.eta);
    ASSERT_TRUE(flipped);
    // The reversed normal must give the same transmitted ray, not one mirrored back into the first
    // medium.
    EXPECT_NEAR((*flipped - *t).norm(), 0.0, 1e-15);
}

// For 30 degrees and 1.9 the transmitted sine is 0.95. Total reflection would start at asin(1 /
// 1.9), about 31.8 degrees.
INSTANTIATE_TEST_SUITE_P(Cases, SnellsLaw,
                         testing::Values(SnellCase{0.0, 2.0}, SnellCase{30.0, 0.5},
                                         SnellCase{30.0, 1.9}, // just below the critical angle
                                         SnellCase{45.0, 0.4}, SnellCase{60.0, 1.1}, SnellCase{89.0, 0.7}));

TEST(RefractDirection, fromSteelIntoWaterBendsTowardsTheNormal)
{
    // Shear wave in steel (3240 m/s) into water (1480 m/s) at 45 degrees.
    const Optional<Point2D> t = refractDirection(downwardAt(45.0), kUp, 1480.0 / 3240.0);
    ASSERT_TRUE(t);
    // The sine is 0.7071 * 1480 / 3240 = 0.3230, which gives 18.84 degrees.
    EXPECT_NEAR(std::asin(t->x()) * 180.0 / M_PI, 18.8444, 1e-4);
}

TEST(RefractDirection, leavesTheDirectionUnchangedBetweenEqualMedia)
{
    for (const double degrees : {0.0, 20.0, 70.0, 90.0}) {
        const Point2D d = downwardAt(degrees);
        const Optional<Point2D> t = refractDirection(d, kUp, 1.0);
        ASSERT_TRUE(t) << degrees;
        EXPECT_NEAR((*t - d).norm(), 0.0, 1e-15) << degrees;
    }
}

TEST(RefractDirection, reflectsTotallyBeyondTheCriticalAngle)
{
    // Water into steel: critical angle asin(1480 / 5920) = 14.48 degrees.
    const double eta = 5920.0 / 1480.0;
    // With eta = 4 the transmitted sine is 0.995 at 14.4 degrees and 1.008 at 14.6, so the two
    // calls enclose the limit.
    EXPECT_TRUE(refractDirection(downwardAt(14.4), kUp, eta));
    EXPECT_FALSE(refractDirection(downwardAt(14.6), kUp, eta));
    EXPECT_FALSE(refractDirection(downwardAt(60.0), kUp, 1.5));
}

TEST(RefractDirection, atGrazingIncidenceTransmitsOnlyIntoASlowerMedium)
{
    // Exactly along the surface; downwardAt(90) would leave a tiny y component. The incident sine
    // is 1, so the transmitted sine is eta itself and any ratio above 1 has no solution.
    const Point2D grazing(1, 0);
    const Optional<Point2D> slower = refractDirection(grazing, kUp, 0.5);
    ASSERT_TRUE(slower);
    EXPECT_NEAR(slower->x(), 0.5, 1e-15);
    EXPECT_NEAR(slower->y(), -std::sqrt(0.75), 1e-15);
    const Optional<Point2D> equal = refractDirection(grazing, kUp, 1.0);
    ASSERT_TRUE(equal);
    EXPECT_EQ(*equal, grazing);
    EXPECT_FALSE(refractDirection(grazing, kUp, 1.0001));
}
