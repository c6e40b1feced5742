/*
 * Tests plane geometry against results worked out by hand: crossings of lines and segments, of
 * lines and segments with circles, clipping to a rectangle, and collecting distinct points. Line
 * crossings run from a table, where one row is put to three functions; the rest use short direct
 * calls. Results are compared with small tolerances through expectPoint() and expectPoints(),
 * where the order of the points counts too.
 */
#include "support/intersections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

// Compares x and y separately, and the name tells which case failed.
void expectPoint(const Point2D &actual, const Point2D &expected, const char *name)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-12) << name;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-12) << name;
}

void expectPoints(const std::vector<Point2D> &actual, const std::vector<Point2D> &expected, const char *name)
{
    // Stops here on different sizes, as the loop would otherwise index past the end of the shorter
    // list.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i)
        expectPoint(actual[i], expected[i], name);
}

// Four points: two of each line or segment, and the crossing when there is one.
struct CrossingCase
{
    const char *name;
    Point2D p1, p2, p3, p4;
    // The two differ when the endless lines meet outside a segment.
    bool linesCross;
    bool segmentsCross;
    Point2D crossing;
};

void PrintTo(const CrossingCase &c, std::ostream *os)
{
    *os << c.name;
}

class Crossings : public testing::TestWithParam<CrossingCase>
{
};

// Fills the last column of rows without a crossing; it is not compared there, because both flags
// are false.
const Point2D kNone(0.0, 0.0);

} // namespace

TEST_P(Crossings, linesAndSegmentsCrossWhereComputedByHand)
{
    const CrossingCase c = GetParam();
    const Optional<Point2D> line = lineIntersection(c.p1, c.p2, c.p3, c.p4);
    // Ends the test when the line result is wrong, as the later checks build on it.
    ASSERT_EQ(line.has_value(), c.linesCross) << c.name;
    if (line)
        expectPoint(*line, c.crossing, c.name);
    const Optional<Point2D> pairs = segmentIntersection({c.p1, c.p2}, {c.p3, c.p4});
    // segmentIntersection() takes its pairs as endless lines too: it must agree with
    // lineIntersection() even where the crossing lies beyond a segment.
    EXPECT_EQ(pairs, line) << c.name;
    const Optional<Point2D> segment = segmentSegmentIntersection(c.p1, c.p2, c.p3, c.p4);
    ASSERT_EQ(segment.has_value(), c.segmentsCross) << c.name;
    if (segment)
        expectPoint(*segment, c.crossing, c.name);
}

// In the oblique row y = 2(x - 1) meets y = 3 - x / 2 at x = 2, y = 2. End points belong to their
// segments, so touching ends count as crossing. The nearly parallel lines would meet at about x =
// -1e11, but count as parallel; overlapping lines have no single crossing either.
INSTANTIATE_TEST_SUITE_P(
    Cases, Crossings,
    testing::Values(
        CrossingCase{"diagonals of a square", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, {1, 1}},
        CrossingCase{"oblique", {1, 0}, {3, 4}, {0, 3}, {4, 1}, true, true, {2, 2}},
        CrossingCase{"segments end on each other", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, true, {1, 1}},
        CrossingCase{"one segment ends on the other", {0, 0}, {4, 0}, {2, 3}, {2, 0}, true, true, {2, 0}},
        CrossingCase{"crossing beyond the first segment", {0, 0}, {1, 0}, {3, -1}, {3, 1}, true, false, {3, 0}},
        CrossingCase{"crossing beyond the second segment", {0, 0}, {4, 0}, {2, 1}, {2, 3}, true, false, {2, 0}},
        CrossingCase{"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, false, false, kNone},
        CrossingCase{"collinear and overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false, kNone},
        CrossingCase{
            "nearly parallel within the tolerance", {0, 0}, {1, 0}, {0, 1}, {1, 1 + 1e-11}, false, false, kNone}));

TEST(LineCircleIntersections, givesAscendingLineParameters)
{
    const Point2D origin(0, 0);
    const Point2D east(1, 0);
    // The parameter counts from the start point: from x = -5 the circle is entered at -2 after 3
    // and left at 2 after 7.
    EXPECT_EQ(lineCircleIntersections(origin, 2.0, {-5, 0}, east), (std::vector<double>{3, 7}));
    // Starting on the circle gives exactly 0 first, though rounding is off.
    const std::vector<double> onCircle = lineCircleIntersections({0.1, 0.2}, 0.3, {0.1 - 0.3, 0.2}, east);
    // The size is settled before the elements are read.
    ASSERT_EQ(onCircle.size(), 2u);
    EXPECT_EQ(onCircle[0], 0.0);
    EXPECT_NEAR(onCircle[1], 0.6, 1e-15);
    // At y = 2.5 the line passes above the radius of 2.
    EXPECT_TRUE(lineCircleIntersections(origin, 2.0, {-5, 2.5}, east).empty());
}

TEST(LineCircleIntersections, touchesATangentOnceFromEitherSideOfTheTolerance)
{
    const Point2D east(1, 0);
    // With -5e-11 the line strictly cuts the circle twice, about 1.4e-5 before and after the top,
    // and with 5e-11 it misses. Both have to give the one touching point, 5 from the start.
    for (const double offset : {-5e-11, 0.0, 5e-11}) {
        const std::vector<double> t = lineCircleIntersections({0, 0}, 2.0, {-5, 2 + offset}, east);
        ASSERT_EQ(t.size(), 1u) << offset;
        EXPECT_DOUBLE_EQ(t[0], 5.0) << offset;
    }
}

TEST(FirstLineCircleIntersection, takesTheFirstCrossingAtOrAfterTheStart)
{
    const Point2D east(1, 0);
    expectPoint(*firstLineCircleIntersection({0, 0}, 2.0, {-5, 0}, east), {-2, 0}, "outside");
    // From the centre the crossing at -2 lies behind the start and is skipped.
    expectPoint(*firstLineCircleIntersection({0, 0}, 2.0, {0, 0}, east), {2, 0}, "inside");
    // A start on the circle is itself the first crossing, not the far side at 2.
    expectPoint(*firstLineCircleIntersection({0, 0}, 2.0, {-2, 0}, east), {-2, 0}, "on it");
    EXPECT_FALSE(firstLineCircleIntersection({0, 0}, 2.0, {5, 0}, east)) << "behind";
    EXPECT_FALSE(firstLineCircleIntersection({0, 0}, 2.0, {0, 3}, east)) << "missed";
}

TEST(SegmentCircleIntersections, keepsTheCrossingsOnTheSegmentFromItsStart)
{
    expectPoints(segmentCircleIntersections({0, 0}, 5.0, {-10, 0}, {10, 0}), {{-5, 0}, {5, 0}}, "through");
    // The same chord walked the other way gives its points in the other order.
    expectPoints(segmentCircleIntersections({0, 0}, 5.0, {10, 0}, {-10, 0}), {{5, 0}, {-5, 0}}, "reversed");
    // The 3-4-5 triangle puts the end exactly on the circle, and the end counts.
    expectPoints(segmentCircleIntersections({0, 0}, 5.0, {0, 0}, {3, 4}), {{3, 4}}, "ends on the circle");
    expectPoints(segmentCircleIntersections({0, 0}, 5.0, {-1, 0}, {1, 0}), {}, "inside");
    // Without a length there is no direction to follow; the result is empty.
    expectPoints(segmentCircleIntersections({0, 0}, 5.0, {1, 0}, {1, 0}), {}, "zero length");
}

TEST(ClipSegmentToRect, keepsThePartInsideInTheSegmentsDirection)
{
    const Point2D min(0, 0);
    const Point2D max(4, 2);
    expectPoints(clipSegmentToRect({1, 1}, {3, 1.5}, min, max), {{1, 1}, {3, 1.5}}, "inside");
    expectPoints(clipSegmentToRect({-1, 1}, {5, 1}, min, max), {{0, 1}, {4, 1}}, "across");
    expectPoints(clipSegmentToRect({5, 1}, {-1, 1}, min, max), {{4, 1}, {0, 1}}, "backwards");
    expectPoints(clipSegmentToRect({2, 1}, {2, 5}, min, max), {{2, 1}, {2, 2}}, "leaving");
    // The segment follows y = x + 2 and meets the rectangle just at (0, 2), so one point comes
    // back instead of the same point twice.
    expectPoints(clipSegmentToRect({-2, 0}, {2, 4}, min, max), {{0, 2}}, "touching a corner");
    expectPoints(clipSegmentToRect({-1, 3}, {5, 3}, min, max), {}, "above");
    // At x = 0 this segment is already at y = 2.5. Its bounding box overlaps the rectangle, so
    // comparing boxes would not be enough to rule it out.
    expectPoints(clipSegmentToRect({-1, 1.5}, {1, 3.5}, min, max), {}, "past a corner");
}

TEST(AppendUniquePoint, leavesOutPointsCloserThanTheLimit)
{
    std::vector<Point2D> points{{0, 0}};
    // 5e-7 from the stored origin is too close and leaves the list unchanged; 2e-6 is far enough,
    // so the limit lies between them.
    appendUniquePoint({5e-7, 0}, points);
    EXPECT_EQ(points.size(), 1u);
    appendUniquePoint({2e-6, 0}, points);
    EXPECT_EQ(points.size(), 2u);
}
