// The point limiter keeps an edited point a gap away from its neighbours,
// inside their slope cones and inside its bounds, and says when no point
// fits between them.

#include "config/processing/curvepointlimiter.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>

namespace {

using Point = CurvePointLimiter::Point;

// Slope 1, gap 10, x from 0, y in [-50, 50], neighbours (0, 0) and (100, 20).
CurvePointLimiter between()
{
    // The gaps leave x from 10 to 90. At a given x the height must lie in both cones and the fixed
    // bounds: at 50 the previous point allows -50 to 50 and the next -30 to 70, so -30 to 50
    // remains.
    CurvePointLimiter limiter(1.0, 10.0, {0, INT_MAX}, {-50.0, 50.0});
    limiter.setPrevious({0.0, 0.0});
    limiter.setNext({100.0, 20.0});
    return limiter;
}

TEST(CurvePointLimiterTest, aPointIsMovedIntoTheRegionItsNeighboursAllow)
{
    // The tightest limit wins. In the last row the point lies below the fixed -50, yet it ends at
    // -20, because the next point's cone at x 60 starts at 20 - 40.
    const struct
    {
        const char *what;
        Point point;
        bool accepted;
        Point constrained;
    } cases[] = {
        {"inside the cones and the gaps", {50.0, 10.0}, true, {50.0, 10.0}},
        {"too close to the previous point", {4.0, 0.0}, false, {10.0, 0.0}},
        {"too close to the next point", {95.0, 20.0}, false, {90.0, 20.0}},
        {"above the previous point's cone", {20.0, 45.0}, false, {20.0, 20.0}},
        {"below the next point's cone", {80.0, -30.0}, false, {80.0, 0.0}},
        {"below the fixed bound", {60.0, -60.0}, false, {60.0, -20.0}},
    };
    const CurvePointLimiter limiter = between();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(limiter.accepts(c.point), c.accepted);
        // constrain() moves its argument in place, so it works on a copy of the table's point.
        Point point = c.point;
        limiter.constrain(point);
        EXPECT_DOUBLE_EQ(point.x, c.constrained.x);
        EXPECT_DOUBLE_EQ(point.y, c.constrained.y);
    }
    EXPECT_FALSE(limiter.isEmpty());
}

// The offset is added before clamping, and the point is changed in place, which is why it is set
// afresh before each call.
TEST(CurvePointLimiterTest, theOffsetsAreClampedToTheRangesOfThePoint)
{
    const CurvePointLimiter limiter = between();
    Point point{50.0, 10.0};
    limiter.clampYWithOffset(point, 100.0);
    EXPECT_DOUBLE_EQ(point.y, 50.0) << "the previous point's cone at x 50";
    point = {50.0, 10.0};
    limiter.clampYWithOffset(point, -100.0);
    EXPECT_DOUBLE_EQ(point.y, -30.0) << "the next point's cone at x 50";
    point = {50.0, 10.0};
    limiter.clampXWithOffset(point, 100);
    EXPECT_DOUBLE_EQ(point.x, 90.0) << "the gap to the next point";
    point = {50.0, 30.0};
    limiter.clampXWithOffset(point, -100);
    EXPECT_DOUBLE_EQ(point.x, 30.0) << "a height of 30 lies in the previous point's cone from x 30 on";
}

TEST(CurvePointLimiterTest, noPointFitsBetweenNeighboursTooCloseOrTooSteep)
{
    // The gaps ask for x of at least 10 and at most 5, so nothing is left.
    CurvePointLimiter close(1.0, 10.0, {0, INT_MAX}, {-50.0, 50.0});
    close.setPrevious({0.0, 0.0});
    close.setNext({15.0, 0.0});
    EXPECT_TRUE(close.isEmpty());

    // Each cone adds at most 0.1 per sample, so the two together bridge a rise of 10 over the 100
    // samples, not 20.
    CurvePointLimiter steep(0.1, 10.0, {0, INT_MAX}, {-50.0, 50.0});
    steep.setPrevious({0.0, 0.0});
    steep.setNext({100.0, 20.0});
    EXPECT_TRUE(steep.isEmpty()) << "a rise of 20 over 100 samples leaves the cone of slope 0.1";

    CurvePointLimiter bounded(1.0, 10.0, {200, 100}, {-50.0, 50.0});
    EXPECT_TRUE(bounded.isEmpty()) << "bounds that hold no index";

    // A slope of zero is refused at construction, while a NaN slope is let through.
    EXPECT_THROW(CurvePointLimiter(0.0, 1.0, {0, 1}, {0.0, 1.0}), std::logic_error);
    EXPECT_NO_THROW(CurvePointLimiter(std::numeric_limits<double>::quiet_NaN(), 1.0, {0, 1}, {0.0, 1.0}));
}

} // namespace
