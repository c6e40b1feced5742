// The value transform: the identity without a mapping, the linear map and
// its inverse and slope, copies sharing the mapping, and equality.

#include "config/views/valuetransform.h"

#include "config/scan/geometrytransformrecord.h"

#include "common/qtwarnings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Exercises a transform that pairs a mapping, which copies share, with a kind, a flag and an
// offset that each copy holds for itself. Small builders make a new transform per call, so two
// calls with equal arguments give separate mappings with equal contents, which is what the
// equality tests rely on. The tests read the mapping through forward, inverse and derivative and
// compare whole transforms with == and !=. Captured Qt warnings are state outside the transforms,
// and taking them also empties them.
ValueTransform lineThrough(double x0, double y0, double x1, double y1)
{
    ValueTransform transform;
    transform.setLinear(Point2D(x0, y0), Point2D(x1, y1));
    return transform;
}

TEST(ValueTransform, withoutAMappingItIsTheIdentityOfKindNoneAndAnswersZero)
{
    const ValueTransform transform;
    EXPECT_TRUE(transform.isIdentity());
    EXPECT_EQ(transform.kind(), ValueTransform::None);
    EXPECT_EQ(transform.offset(), 0.0);
    EXPECT_FALSE(transform.flag());
    // Zero comes back for each input, not the input itself, although isIdentity() holds. A caller
    // that wants its value unchanged has to ask isIdentity() before it calls forward().
    for (double value : {-2.0, 0.0, 7.5}) {
        EXPECT_EQ(transform.forward(value), 0.0);
        EXPECT_EQ(transform.inverse(value), 0.0);
        EXPECT_EQ(transform.derivative(value), 0.0);
    }
}

TEST(ValueTransform, theLinearMapGoesThroughItsPointsBothWays)
{
    // The slope is (30 - 10) / (4 - 0) = 5 and the line starts at 10, so 1 maps to 15. The case at
    // -2 lies outside the two points and gives 0: the line is extended, not clamped.
    const ValueTransform transform = lineThrough(0.0, 10.0, 4.0, 30.0);
    EXPECT_EQ(transform.kind(), ValueTransform::Linear);
    EXPECT_FALSE(transform.isIdentity());
    const struct
    {
        double x;
        double y;
    } cases[] = {{0.0, 10.0}, {4.0, 30.0}, {1.0, 15.0}, {-2.0, 0.0}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(transform.forward(c.x), c.y) << c.x;
        EXPECT_DOUBLE_EQ(transform.inverse(c.y), c.x) << c.y;
        EXPECT_DOUBLE_EQ(transform.derivative(c.x), 5.0);
    }
    // Both points have x = 1, so the slope would divide by zero. The expression covers building
    // and evaluating the map, so the test leaves open which of the two throws.
    EXPECT_THROW(lineThrough(1.0, 0.0, 1.0, 5.0).forward(2.0), std::invalid_argument);
}

TEST(ValueTransform, copiesShareTheMappingButKeepTheirOwnFields)
{
    ValueTransform original = lineThrough(0.0, 0.0, 1.0, 2.0);
    ValueTransform copy = original;
    EXPECT_TRUE(copy == original);
    copy.setOffset(3.0);
    EXPECT_EQ(original.offset(), 0.0);
    EXPECT_TRUE(copy != original);
    // Clearing drops only the original's hold on the mapping. The copy still maps 2 to 4, and its
    // offset of 3 does not enter forward().
    original.clear();
    EXPECT_TRUE(original.isIdentity());
    EXPECT_EQ(original.kind(), ValueTransform::None);
    EXPECT_DOUBLE_EQ(copy.forward(2.0), 4.0) << "the copy keeps the mapping";
}

TEST(ValueTransform, equalityComparesKindFlagOffsetAndMapping)
{
    const ValueTransform line = lineThrough(0.0, 0.0, 1.0, 2.0);
    ValueTransform flagged = line;
    flagged.setFlag(true);
    ValueTransform nearlySameOffset = line;
    nearlySameOffset.setOffset(1e-12);
    ValueTransform otherKind = line;
    // The kind is set apart from the mapping, so this transform keeps the line's points and
    // differs from it in kind alone.
    otherKind.setKind(ValueTransform::ScanGeometry);
    const struct
    {
        const char *what;
        ValueTransform a;
        ValueTransform b;
        bool equal;
    } cases[] = {
        {"two identities", ValueTransform(), ValueTransform(), true},
        {"the same points", line, lineThrough(0.0, 0.0, 1.0, 2.0), true},
        {"other points", line, lineThrough(0.0, 0.0, 1.0, 3.0), false},
        {"a mapping and none of the same kind", line,
         [] {
             // Naming the kind without giving points leaves no mapping, so the kinds agree and the
             // missing mapping alone decides.
             ValueTransform none;
             none.setKind(ValueTransform::Linear);
             return none;
         }(),
         false},
        {"another flag", line, flagged, false},
        {"an offset within the tolerance", line, nearlySameOffset, true},
        {"another kind", line, otherKind, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

TEST(ValueTransform, replacingAMappingIsReportedAsCritical)
{
    ValueTransform transform = lineThrough(0.0, 0.0, 1.0, 1.0);
    EXPECT_TRUE(takeQtWarnings().isEmpty()) << "the first mapping replaces nothing";
    // The warnings were emptied just before, so the single one counted next comes from this call.
    // The replacement still takes effect: 1 now maps to 4 instead of 1.
    transform.setLinear(Point2D(0.0, 0.0), Point2D(1.0, 4.0));
    EXPECT_EQ(takeQtWarnings().size(), 1);
    EXPECT_DOUBLE_EQ(transform.forward(1.0), 4.0);
}

ValueTransform partGeometry(double angle)
{
    ValueTransform transform;
    // The two points give the line y = 1 + 2x. The 100 and the angle, in radians, set the depth
    // limit, while 2 and 50 come back as the part's start and range.
    transform.setPartGeometry(10.0, 100.0, angle, 2.0, 50.0, Point2D(0.0, 1.0), Point2D(10.0, 21.0));
    return transform;
}

TEST(ValueTransform, thePartGeometryKindMapsAlongItsLineAndUnfoldsLists)
{
    const ValueTransform transform = partGeometry(1.3);
    EXPECT_EQ(transform.kind(), ValueTransform::PartGeometry);
    EXPECT_TRUE(transform.isPartGeometry());
    EXPECT_FALSE(transform.isScanGeometry());
    EXPECT_DOUBLE_EQ(transform.forward(5.0), 11.0);
    EXPECT_DOUBLE_EQ(transform.inverse(11.0), 5.0);
    EXPECT_DOUBLE_EQ(transform.derivative(0.0), 2.0);
    EXPECT_EQ(transform.partStart(), 2.0);
    EXPECT_EQ(transform.partRange(), 50.0);
    EXPECT_DOUBLE_EQ(transform.partDepthLimit(), 100.0 * (1.0 - std::sin(1.3)));
    // Shallow values are mapped to their paths, then unfolded.
    const QList<double> unfolded = transform.unfoldList({0.0, 1.0, 0.5});
    ASSERT_EQ(unfolded.size(), 3);
    EXPECT_NEAR(unfolded[0], 0.0, 1e-12);
    EXPECT_GT(unfolded[2], unfolded[1]);

    EXPECT_TRUE(partGeometry(1.3) == transform);
    EXPECT_TRUE(partGeometry(1.2) != transform);
    const ValueTransform line = lineThrough(0.0, 1.0, 10.0, 21.0);
    // The line runs through the same two points as the part geometry, so it is not the points that
    // make the part's values available. Without that geometry the answers are an empty list and
    // zeros.
    for (const ValueTransform &other : {line, ValueTransform()}) {
        EXPECT_TRUE(other.unfoldList({1.0, 2.0}).isEmpty());
        EXPECT_EQ(other.partStart(), 0.0);
        EXPECT_EQ(other.partDepthLimit(), 0.0);
        EXPECT_EQ(other.partRange(), 0.0);
    }
}

TEST(ValueTransform, theScanGeometryKindComparesItsRecords)
{
    const auto scanGeometry = [](double spacing) {
        ValueTransform transform;
        transform.setFunction(new GeometryTransformRecord(0.01, 1.0, 2.0, 0.5, spacing, 5.0, 100.0, 0, false));
        // setFunction() receives only the record, so the kind has to be named separately.
        transform.setKind(ValueTransform::ScanGeometry);
        return transform;
    };
    const ValueTransform transform = scanGeometry(0.0);
    EXPECT_TRUE(transform.isScanGeometry());
    EXPECT_FALSE(transform.isPartGeometry());
    // Only the round trip is checked, as the test works out no expected depth for 4.0.
    EXPECT_DOUBLE_EQ(transform.inverse(transform.forward(4.0)), 4.0);
    EXPECT_TRUE(transform == scanGeometry(0.0));
    EXPECT_TRUE(transform != scanGeometry(2.0));
    ValueTransform noMapping;
    noMapping.setKind(ValueTransform::ScanGeometry);
    // The kind alone is not enough: isScanGeometry() also needs a mapping to be present.
    EXPECT_FALSE(noMapping.isScanGeometry());
}

} // namespace
