#include "support/transducerformulas.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NearFieldLength, usesTheLongerSideAndTheApertureFactor)
{
    // A round 10 mm aperture at 5 MHz in steel (5.92 mm/us): lambda 1.184 mm.
    const double lambda = 5.92 / 5.0;
    EXPECT_DOUBLE_EQ(nearFieldLength({10.0, 10.0}, lambda, false), 100.0 / (4.0 * lambda));
    EXPECT_DOUBLE_EQ(circularNearField(10.0, lambda), 100.0 / (4.0 * lambda));
    const double square = nearFieldLength({10.0, 10.0}, lambda, true);
    EXPECT_DOUBLE_EQ(square, rectangularNearFieldFactor(1.0) * 100.0 / (4.0 * lambda));
    EXPECT_EQ(nearFieldLength({4.0, 10.0}, lambda, true), nearFieldLength({10.0, 4.0}, lambda, true));
    EXPECT_DOUBLE_EQ(nearFieldLength({4.0, 10.0}, lambda, true),
                     rectangularNearFieldFactor(0.4) * 100.0 / (4.0 * lambda));
}

TEST(RectangularNearFieldFactor, followsTheTabulatedFactors)
{
    const struct
    {
        double ratio;
        double factor;
    } table[] = {{1.0, 1.37}, {0.9, 1.25}, {0.8, 1.15}, {0.7, 1.09}, {0.6, 1.04},
                 {0.5, 1.01}, {0.4, 1.00}, {0.3, 0.99}, {0.2, 0.99}, {0.1, 0.99}};
    for (const auto &row : table)
        EXPECT_NEAR(rectangularNearFieldFactor(row.ratio), row.factor, 0.005) << row.ratio;
}

TEST(ApertureNearField, combinesTheArraysNearFieldWithThePathTerms)
{
    EXPECT_DOUBLE_EQ(apertureLength(16, 0.5, 0.1), 9.5);
    // 16.9 elements count as 16: an aperture of 9.5 by 10 at lambda 5.92 / 5.
    const double n = nearFieldLength({9.5, 10.0}, 5.92 / 5.0, true);
    EXPECT_DOUBLE_EQ(apertureNearField(16.9, 0.5, 10.0, 0.1, 5.0, true, 5.92, 1.0, 4.0, 0.8, 20.0),
                     0.8 * n + 20.0 * 0.75);
}

TEST(TransducerFormulas, relateAnglesAndVelocitiesInDegrees)
{
    EXPECT_DOUBLE_EQ(snellVelocity(30.0, 90.0, 1000.0), 2000.0);
    EXPECT_DOUBLE_EQ(snellVelocity(90.0, 30.0, 1000.0), 500.0);
    EXPECT_DOUBLE_EQ(nearFieldOffset(10.0, 3.0, 2.0, 4.0), 8.0);
}

TEST(BeamCrossingDistance, isTheDistanceFromTheFirstStartToTheSecondBeam)
{
    // Second beam along the x axis from (0, 3): the first beam leaves (5 - 1, 0)
    // straight up and meets it 3 away.
    EXPECT_NEAR(beamCrossingDistance(5.0, 1.0, 0.0, 3.0), 3.0, 1e-12);
    // Second beam at 45 degrees from (0, 0) through (4, 4); from (4, 0) at
    // 135 degrees the crossing is (2, 2).
    EXPECT_NEAR(beamCrossingDistance(4.0, 0.0, 45.0, 0.0), std::sqrt(8.0), 1e-12);
}
