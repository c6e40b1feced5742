#include "support/slopes.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Slopes, areClampedForSteepLinesKeepingTheirSign)
{
    EXPECT_DOUBLE_EQ(slopeBetween(1.0, 3.0, 2.0, 8.0), 3.0);
    EXPECT_DOUBLE_EQ(slopeFromPoint({1, 2}, {3, 8}), 3.0);
    EXPECT_DOUBLE_EQ(slopeFromPoint({3, 8}, {1, 2}), 3.0);
    EXPECT_DOUBLE_EQ(slopeBetween(0.0, 1e-9, 0.0, 1.0), 1e9) << "steep, below the limit";
    EXPECT_DOUBLE_EQ(slopeBetween(0.0, 1e-12, 0.0, 1.0), 1e10);
    EXPECT_DOUBLE_EQ(slopeBetween(0.0, 1e-12, 0.0, -1.0), -1e10);
    EXPECT_DOUBLE_EQ(slopeBetween(2.0, 2.0, 0.0, 5.0), 1e10) << "vertical";
    EXPECT_DOUBLE_EQ(slopeFromPoint({2, 5}, {2, 0}), -1e10) << "vertical, downwards";
    EXPECT_TRUE(std::isnan(slopeBetween(2.0, 2.0, 5.0, 5.0))) << "one point";
}
