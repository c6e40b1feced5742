/*
 * Checks the arc and angle helpers against figures worked out by hand, in the order chord, centre,
 * angle, signed arc and depth into a wall. The tests share no state and can run in any order.
 * Impossible geometry is reported in three ways: a chord or radius that fits no circle throws, a
 * zero direction yields NaN, and a path that misses the inner circle yields -1.
 */
#include "support/arcsandangles.h"

#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

TEST(ArcLengthFromChord, isHalfTheCircumferenceForTheDiameter)
{
    EXPECT_DOUBLE_EQ(arcLengthFromChord(1.0, 2.0), M_PI);
    EXPECT_DOUBLE_EQ(arcLengthFromChord(2.0, 2.0), 2.0 * M_PI / 3.0); // chord = radius: 60 degrees
    // The chord is longer than the diameter 2 by only 1e-7, and even so it is refused rather than
    // rounded down to a half circle.
    EXPECT_THROW(arcLengthFromChord(1.0, 2.0000001), std::runtime_error);
}

TEST(ArcCentre, liesOnTheSideTheDirectionPointsTo)
{
    const Point3D a(0, 0, 0);
    const Point3D b(6, 0, 0);
    // Half the chord is 3, so the centre lies sqrt(25 - 9) = 4 from its midpoint. The direction
    // only picks the side: its length, 2 here and 1 below, has no effect.
    const Point3D up = arcCentre(a, b, 5.0, {0, 2, 0});
    EXPECT_TRUE(up.isApprox(Point3D(3, 4, 0)));
    EXPECT_TRUE(arcCentre(a, b, 5.0, {0, -1, 0}).isApprox(Point3D(3, -4, 0)));
    // The radius equals half the chord, which puts the centre on the midpoint whatever the
    // direction.
    EXPECT_TRUE(arcCentre(a, b, 3.0, {0, 0, 1}).isApprox(Point3D(3, 0, 0)));
    EXPECT_THROW(arcCentre(a, b, 2.9, {0, 1, 0}), std::runtime_error);
    EXPECT_TRUE(std::isnan(arcCentre(a, b, 5.0, {0, 0, 0}).x())) << "a zero direction";
}

TEST(AngleBetween, staysWithinZeroAndPiDespiteRounding)
{
    // For these vectors the computed cosine comes out as 1 + 2e-16.
    const Point3D u(0.1, 0.7, 0.0);
    // An exact comparison also catches NaN, which the arc cosine returns for an argument above 1.
    EXPECT_EQ(angleBetween(u, 3.0 * u), 0.0);
    EXPECT_EQ(angleBetween(u, -3.0 * u), M_PI);
    EXPECT_DOUBLE_EQ(angleBetween({1, 0, 0}, {1, 1, 0}), M_PI / 4.0);
    const Point2D v(0.1, 0.7);
    EXPECT_EQ(angleBetween2D(v, 3.0 * v), 0.0);
    EXPECT_EQ(angleBetween2D(v, -3.0 * v), M_PI);
    EXPECT_DOUBLE_EQ(angleBetween2D({2, 0}, {0, -3}), M_PI / 2.0);
}

TEST(SignedArcLength, isPositiveForACounterClockwiseTurn)
{
    // The first vector's length is the radius: 2 times a quarter turn is pi, and the 5 has no
    // effect.
    EXPECT_DOUBLE_EQ(signedArcLength({2, 0, 0}, {0, 5, 0}), M_PI);
    EXPECT_DOUBLE_EQ(signedArcLength({2, 0, 0}, {0, -5, 0}), -M_PI);
    EXPECT_DOUBLE_EQ(signedArcLength({2, 0, 0}, {-1, 0, 0}), -2.0 * M_PI) << "collinear";
    // The first point is the vertex: the arms are (1, 0) and (0, 1). The 2D call swaps them, so
    // its angle is negative.
    EXPECT_DOUBLE_EQ(angleAtVertex({1, 1, 0}, {2, 1, 0}, {1, 2, 0}), M_PI / 2.0);
    EXPECT_DOUBLE_EQ(angleAtVertex2D({1, 1}, {1, 2}, {2, 1}), -M_PI / 2.0);
}

TEST(DepthToInnerCircle, isTheRadialPartOfThePathThroughTheWall)
{
    // Straight in: the wall thickness.
    EXPECT_DOUBLE_EQ(depthToInnerCircle(2.0, 0.0, 10.0), 2.0);
    // At 30 degrees into a wall of outer radius 10 and inner radius 8: the
    // crossing t solves t^2 - 20 t cos(30) + 36 = 0.
    const double c = std::cos(M_PI / 6.0);
    // The smaller root is the first crossing, about 2.415 along the path, which gives a depth of
    // about 2.092.
    const double t = 10.0 * c - std::sqrt(100.0 * c * c - 36.0);
    EXPECT_NEAR(depthToInnerCircle(2.0, M_PI / 6.0, 10.0), t * c, 1e-12);
    // Steep enough to pass by the inner circle.
    EXPECT_EQ(depthToInnerCircle(2.0, 1.0, 10.0), -1.0);
}
