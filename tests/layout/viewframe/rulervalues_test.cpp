// The arithmetic of the frame's ruler values: the depth along a beam on a
// curved part, which ends on every input, the unit rescale of wide
// millimetre ranges and the order of the two ends.
#include "layout/viewframe/rulervalues.h"

#include "support/unitname.h"

#include <QtMath>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace rulervalues;

TEST(RulerValuesTest, theCosineRuleOffsetIsFiniteWhereRoundingMakesItsRootArgumentNegative)
{
    // 3, 4 at a right angle: the third side is 5.
    EXPECT_DOUBLE_EQ(cosineRuleOffset(3.0, 4.0, M_PI / 2.0), -1.0);
    EXPECT_DOUBLE_EQ(cosineRuleOffset(0.0, 7.0, 0.3), 0.0);
    // Two sides equal but for their last bits: a² + b² - 2ab rounds below 0.
    const double a = 23.647459905774813;
    const double b = 23.647459905775705;
    ASSERT_LT(a * a + b * b - 2.0 * a * b * std::cos(0.0), 0.0);
    EXPECT_DOUBLE_EQ(cosineRuleOffset(a, b, 0.0), b);
}

TEST(RulerValuesTest, theDepthAlongABeamOnACurvedPartFollowsTheWallLegByLeg)
{
    const struct
    {
        double radius;
        double thickness;
        double angleDegrees;
        double distance;
        double depth;
    } cases[] = {
        // Straight in, the depth is the distance, on either leg.
        {100.0, 10.0, 0.0, 5.0, 5.0},
        {100.0, 10.0, 0.0, 15.0, 15.0},
        {100.0, 10.0, 30.0, 0.0, 0.0},
        // At 30° the beam meets the inner wall after 11.7694 mm: the wall's
        // depth, then twice it where it is back at the outer wall.
        {100.0, 10.0, 30.0, 11.7693926, 10.0},
        {100.0, 10.0, 30.0, 2.0 * 11.7693926, 20.0},
        // At 45° a wall of half the radius is missed: the chord's middle, at
        // R·cos 45°, lies R·(1 - sin 45°) deep.
        {100.0, 50.0, 45.0, 100.0 * M_SQRT1_2, 100.0 * (1.0 - M_SQRT1_2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.thickness << " " << c.angleDegrees << " "
                                        << c.distance);
        double x = c.distance;
        ASSERT_TRUE(curvedPartDepth(x, c.radius, c.thickness, qDegreesToRadians(c.angleDegrees)));
        EXPECT_NEAR(x, c.depth, 1e-5);
    }
}

TEST(RulerValuesTest, aCurvedPartWithoutRadiusOrLegLeavesTheDistanceAsItIs)
{
    const struct
    {
        double radius;
        double thickness;
    } cases[] = {
        {0.0, 10.0},  // no radius: the asin has no value
        {-5.0, 10.0}, // a radius below 0
        {100.0, 0.0}, // no wall: the leg has no length
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.thickness);
        double x = 12.5;
        EXPECT_FALSE(curvedPartDepth(x, c.radius, c.thickness, qDegreesToRadians(30.0)));
        EXPECT_EQ(x, 12.5);
    }
}

TEST(RulerValuesTest, wideMillimetreRangesAreShownInMetresAndOtherUnitsStay)
{
    const struct
    {
        int unit;
        float first;
        float second;
        int unitAfter;
        float firstAfter;
        float secondAfter;
        double originAfter;
    } cases[] = {
        {Unit::Millimetre, 0.0f, 20000.0f, Unit::Metre, 0.0f, 20.0f, 0.01},
        {Unit::Millimetre, 15000.0f, -500.0f, Unit::Metre, 15.0f, -0.5f, 0.01},
        {Unit::Millimetre, 0.0f, 10000.0f, Unit::Millimetre, 0.0f, 10000.0f, 10.0},
        {Unit::Inch, 0.0f, 20000.0f, Unit::Inch, 0.0f, 20000.0f, 10.0},
        {Unit::Microsecond, 0.0f, 20000.0f, Unit::Microsecond, 0.0f, 20000.0f, 10.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.first << " " << c.second);
        float first = c.first;
        float second = c.second;
        double origin = 10.0;
        int unit = c.unit;
        EXPECT_EQ(rescaleRulerUnit(first, second, origin, unit), c.unit);
        EXPECT_EQ(unit, c.unitAfter);
        EXPECT_FLOAT_EQ(first, c.firstAfter);
        EXPECT_FLOAT_EQ(second, c.secondAfter);
        EXPECT_DOUBLE_EQ(origin, c.originAfter);
    }
}

TEST(RulerValuesTest, endsComeInRisingOrderAndEqualEndsStayWithinTheTolerance)
{
    const struct
    {
        float first;
        float second;
        float firstAfter;
        float secondAfter;
        bool reversed;
    } cases[] = {
        {1.0f, 4.0f, 1.0f, 4.0f, false},
        {4.0f, 1.0f, 1.0f, 4.0f, true},
        {0.0f, 0.0f, 0.0f, float(equalEndsIncrement), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        float first = c.first;
        float second = c.second;
        bool reversed = false;
        orderEnds(first, second, reversed);
        EXPECT_EQ(first, c.firstAfter);
        EXPECT_EQ(second, c.secondAfter);
        EXPECT_EQ(reversed, c.reversed);
        EXPECT_EQ(std::fabs(double(second) - first) < equalEndsTolerance, c.first == c.second);
    }
}

} // namespace
