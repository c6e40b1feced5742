/*
 * Checks signs, limits and distances of the plane geometry helpers on points that can be worked
 * out by hand.
 */
#include "support/orientation.h"

#include <gtest/gtest.h>

TEST(Orientation, countsPointsOnTheLineAsLeft)
{
    const Point2D q(1, 1);
    const Point2D r(3, 1); // the line q -> r runs east
    EXPECT_TRUE(isLeftOfLine({2, 5}, q, r));
    EXPECT_FALSE(isLeftOfLine({2, -5}, q, r));
    EXPECT_TRUE(isLeftOfLine({7, 1}, q, r));
    EXPECT_TRUE(isLeftOfDirection({2, 5}, q, {1, 0}));
    EXPECT_FALSE(isLeftOfDirection({2, 5}, q, {-1, 0}));
    // The cross product of r - q = (2, 0) and (1, 4) is 2 * 4 - 0 * 1 = 8; swapping the last two
    // points turns the sign.
    EXPECT_EQ(orientationValue(q, r, {2, 5}), 8.0);
    EXPECT_EQ(orientationValue(q, {2, 5}, r), -8.0);
}

TEST(Orientation, collinearityIsExact)
{
    EXPECT_TRUE(areCollinear({0, 0}, {1, 2}, {-3, -6}));
    EXPECT_FALSE(areCollinear({0, 0}, {1, 2}, {-3, -6.000001}));
}

TEST(Orientation, distancesToLinesAreUnsigned)
{
    EXPECT_EQ(distanceToLine({4, -3}, {0, 0}, {1, 0}), 3.0);
    // |0 * 0.8 - 2 * 0.6| = 1.2. The direction has length 1; the points (0, 0) and (3, 4) below
    // give the same line.
    EXPECT_DOUBLE_EQ(distanceToLine({0, 2}, {0, 0}, {0.6, 0.8}), 1.2);
    EXPECT_DOUBLE_EQ(distanceToLineThroughPoints({0, 2}, {0, 0}, {3, 4}), 1.2);
    EXPECT_DOUBLE_EQ(distanceToLineThroughPoints({0, 2}, {3, 4}, {0, 0}), 1.2);
}

TEST(Orientation, boxesAndNearlyEqualPointsIncludeTheirLimits)
{
    EXPECT_TRUE(isInsideBox({0, 2}, {0, 0}, {4, 2}));
    EXPECT_FALSE(isInsideBox({4.0001, 1}, {0, 0}, {4, 2}));
    EXPECT_TRUE(pointsNearlyEqual({1, 1}, {1 + 1e-10, 1 - 1e-10}));
    EXPECT_FALSE(pointsNearlyEqual({1, 1}, {1, 1 + 1e-8}));
}
