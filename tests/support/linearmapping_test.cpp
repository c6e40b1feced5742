/*
 * Checks a straight-line conversion between two axes: map() goes from x to y, mapBack() from y to
 * x, and equals() compares conversions. The two constructors take either two points or both x
 * values followed by both y values. The helper classes supply other types for the comparison.
 */
#include "support/linearmapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// A conversion of the processing code built on the linear map.
class OffsetMapping : public LinearMapping
{
public:
    using LinearMapping::LinearMapping;
};

class OtherConversion : public AxisConversion
{
public:
    // Equal to itself alone, by address.
    bool equals(const AxisConversion *other) const override { return other == this; }
};

} // namespace

TEST(LinearMapping, mapsThroughItsTwoPointsBothWays)
{
    const LinearMapping m(Point2D(0, 10), Point2D(100, 20));
    EXPECT_DOUBLE_EQ(m.map(50), 15.0);
    EXPECT_DOUBLE_EQ(m.mapBack(15), 50.0);
    EXPECT_DOUBLE_EQ(m.slope(), 0.1);
    EXPECT_DOUBLE_EQ(m.map(-100), 0.0) << "beyond the points";
    // y falls by 4 while x grows by 2, so the slope is -2 and x = 3 gives 1 - 2 = -1.
    const LinearMapping falling(2.0, 4.0, 1.0, -3.0); // x values first
    EXPECT_DOUBLE_EQ(falling.map(3.0), -1.0);
    EXPECT_DOUBLE_EQ(falling.mapBack(-3.0), 4.0);
}

TEST(LinearMapping, refusesToDivideByACollapsedRange)
{
    const LinearMapping vertical(Point2D(5, 0), Point2D(5, 10));
    EXPECT_THROW(vertical.map(5), std::invalid_argument);
    // A single x makes map() impossible, but the way back needs just the y range and lands on 5
    // for any y. The flat line below is the mirror case.
    EXPECT_DOUBLE_EQ(vertical.mapBack(3), 5.0);
    const LinearMapping flat(Point2D(0, 7), Point2D(10, 7));
    EXPECT_THROW(flat.mapBack(7), std::invalid_argument);
    EXPECT_DOUBLE_EQ(flat.map(3), 7.0);
    EXPECT_TRUE(std::isinf(vertical.slope()));
}

TEST(LinearMapping, mapsRangesFarSmallerThanOne)
{
    // Sample times in seconds at 100 MHz.
    const LinearMapping samples(0.0, 1e-8, 0.0, 1.0);
    // A range of 1e-8 is small but not collapsed, so a fixed tolerance for an empty range would
    // wrongly refuse it.
    EXPECT_DOUBLE_EQ(samples.map(5e-9), 0.5);
    EXPECT_DOUBLE_EQ(samples.mapBack(2.0), 2e-8);
}

TEST(LinearMapping, equalsOnlyTheSameTypeThroughExactlyTheSamePoints)
{
    const LinearMapping a(Point2D(0, 10), Point2D(100, 20));
    const LinearMapping b(0.0, 100.0, 10.0, 20.0);
    EXPECT_TRUE(a.equals(&b));
    EXPECT_TRUE(b.equals(&a));
    // The next double above 20 is enough to differ; no tolerance applies.
    const LinearMapping nudged(0.0, 100.0, 10.0, std::nextafter(20.0, 21.0));
    EXPECT_FALSE(a.equals(&nudged));
    EXPECT_FALSE(a.equals(nullptr));
    const OtherConversion other;
    EXPECT_FALSE(a.equals(&other));
    // Same points but a derived type. Both directions are asked, since a check by dynamic_cast
    // alone would accept the derived object from the base side.
    const OffsetMapping derived(0.0, 100.0, 10.0, 20.0);
    EXPECT_FALSE(a.equals(&derived));
    EXPECT_FALSE(derived.equals(&a));
    const OffsetMapping twin(0.0, 100.0, 10.0, 20.0);
    EXPECT_TRUE(derived.equals(&twin));
}
