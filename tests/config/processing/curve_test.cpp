// The points of a curve stay ordered by sample index, one per index; values
// are interpolated linearly; blends between two curves take the other one's
// points where one has none; a gain offset scales every value.

#include "config/processing/curve.h"
#include "config/processing/curvelistener.h"

#include "processingscan.h"

namespace {

// Each pair is a sample index and a value, and the position is the index as a double: {5, 2.0}
// becomes the point (5.0, 5, 2.0). The pairs are neither sorted nor merged, so a test can build
// lists that break the order on purpose.
CurvePointList pointsOf(std::initializer_list<std::pair<int, double>> pairs)
{
    CurvePointList points;
    for (const auto &p : pairs)
        points.append(CurvePoint{double(p.first), p.first, p.second});
    return points;
}

// The curve has no listener and takes the list as it stands through setPoints(), without the
// insertion rules of addPoint().
QSharedPointer<Curve> curveOf(const QSharedPointer<SampleAxis> &axis, int id, const CurvePointList &points)
{
    auto curve = QSharedPointer<Curve>::create(id, axis, nullptr);
    curve->setPoints(points);
    return curve;
}

// Records the curve id of each removal notice and ignores the other two, so a test sees both how
// many removals were reported and for which curve.
struct RemovalCounter : CurveListener
{
    void curveChanged(int) override {}
    void pointChanged(int, int) override {}
    void pointsRemoved(int id) override { removed.append(id); }
    QList<int> removed;
};

using CurveTest = ProcessingScanTest;

// addPoint() returns the place the point took in the list. Index 1 goes in front of index 5 and
// gives 0; the second point on index 5 replaces the first at place 1, position and value included,
// and the count stays 3.
TEST_F(CurveTest, pointsAreKeptInIndexOrderAndAnEqualIndexOverwrites)
{
    Curve curve(2, axis, nullptr);
    EXPECT_EQ(curve.addPoint(5.0, 5, 1.0), 0);
    EXPECT_EQ(curve.addPoint(1.0, 1, 2.0), 0);
    EXPECT_EQ(curve.addPoint(9.0, 9, 3.0), 2);
    EXPECT_EQ(curve.addPoint(5.5, 5, 4.0), 1);
    ASSERT_EQ(curve.pointCount(), 3);
    EXPECT_EQ(curve.points().at(1), (CurvePoint{5.5, 5, 4.0}));
    // The bound is the first place whose index is not below the one asked for: 6 finds the point
    // on 9 at place 2, and 10 finds none and gives the point count.
    EXPECT_EQ(curve.lowerBoundByIndex(6), 2);
    EXPECT_EQ(curve.lowerBoundByIndex(10), 3);
    // On the axis of 101 samples over 100 units.
    EXPECT_EQ(curve.addPointAtIndex(50, 7.0), 3);
    EXPECT_EQ(curve.points().at(3).position, axis->positionOf(50));
}

// One past the end, below zero and far past the end are all left without effect and without a
// removal notice. The valid removal that follows shows that the listener does work, reporting the
// curve's id 4 once.
TEST_F(CurveTest, positionsOutsideTheListAreIgnored)
{
    RemovalCounter listener;
    Curve curve(4, axis, &listener);
    curve.setPoints(pointsOf({{1, 1.0}, {2, 2.0}}));
    curve.setPointAt(2, CurvePoint{9.0, 9, 9.0});
    curve.removePointAt(-1);
    curve.removePoint(5);
    EXPECT_EQ(curve.points(), pointsOf({{1, 1.0}, {2, 2.0}}));
    EXPECT_TRUE(listener.removed.isEmpty());
    curve.removePoint(0);
    EXPECT_EQ(curve.points(), pointsOf({{2, 2.0}}));
    EXPECT_EQ(listener.removed, QList<int>{4});
}

TEST(CurveInterpolation, valuesAtASampleIndex)
{
    // Between two points the value follows the line, so 25 lies halfway from 3.0 to 2.0 and gives
    // 2.5. Before the first and after the last point the end value holds, and an empty list gives
    // 0.
    const CurvePointList points = pointsOf({{10, 1.0}, {20, 3.0}, {30, 2.0}});
    const struct
    {
        int index;
        double value;
    } cases[] = {{0, 1.0}, {10, 1.0}, {15, 2.0}, {20, 3.0}, {25, 2.5}, {30, 2.0}, {40, 2.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Curve::interpolateAt(points, c.index), c.value) << c.index;
    EXPECT_EQ(Curve::interpolateAt(CurvePointList(), 5), 0.0);
    // The integer form cuts towards zero: 2.5 becomes 2 and -2.5 becomes -2.
    EXPECT_EQ(Curve::interpolate(1, 4, 0.5), 2);
    EXPECT_EQ(Curve::interpolate(-1, -4, 0.5), -2);
}

TEST_F(CurveTest, blendsTakeTheOtherCurveWhereOneHasNoPoints)
{
    // The curves differ in length, so the third blended point has no partner in a. It is blended
    // from a's last point and b's third: index (10 + 20) / 2 = 15, value (20 + 50) / 2 = 35.
    const auto a = curveOf(axis, 0, pointsOf({{0, 10.0}, {10, 20.0}}));
    const auto b = curveOf(axis, 4, pointsOf({{0, 30.0}, {10, 40.0}, {20, 50.0}}));
    const auto empty = curveOf(axis, 5, CurvePointList());
    Curve blended(2, axis, nullptr);

    blended.blendCurves(a, b, 0.5);
    EXPECT_EQ(blended.points(), (CurvePointList{{0.0, 0, 20.0}, {10.0, 10, 30.0}, {15.0, 15, 35.0}}));
    // At the end fraction only a counts, so b's extra point goes too. An empty or null curve
    // overrides the fraction: the other curve is taken whole, and two empty ones clear the earlier
    // result.
    blended.blendCurves(a, b, Curve::kFractionEnd);
    EXPECT_EQ(blended.points(), a->points());
    blended.blendCurves(empty, b, Curve::kFractionEnd);
    EXPECT_EQ(blended.points(), b->points());
    blended.blendCurves(a, empty, 0.25);
    EXPECT_EQ(blended.points(), a->points());
    blended.blendCurves(QSharedPointer<Curve>(), b, 0.25);
    EXPECT_EQ(blended.points(), b->points());
    blended.blendCurves(empty, empty, 0.25);
    EXPECT_TRUE(blended.points().isEmpty());
}

TEST_F(CurveTest, aBlendedPointFollowsItsNeighboursPoint)
{
    const auto a = curveOf(axis, 0, pointsOf({{0, 10.0}, {10, 20.0}}));
    const auto b = curveOf(axis, 4, pointsOf({{0, 30.0}, {10, 40.0}, {20, 50.0}}));
    const auto empty = curveOf(axis, 5, CurvePointList());
    Curve blended(2, axis, nullptr);
    // blendPoint() works on one place of an existing list, so three points are set up first. Place
    // 2 pairs a's last point with b's third, as the blend of whole curves does.
    blended.setPoints(pointsOf({{0, 0.0}, {5, 0.0}, {15, 0.0}}));
    blended.blendPoint(a, b, 0.5, 2);
    EXPECT_EQ(blended.points().at(2), (CurvePoint{15.0, 15, 35.0}));
    // An empty neighbour gives its other side's point, and nothing beyond.
    blended.blendPoint(empty, b, 0.5, 1);
    EXPECT_EQ(blended.points().at(1), b->points().at(1));
    // Here a has no point at place 2 and its partner is empty, so the point blended before stays
    // as it was.
    blended.blendPoint(a, empty, 0.5, 2);
    EXPECT_EQ(blended.points().at(2), (CurvePoint{15.0, 15, 35.0}));
}

// The offset is in decibels of amplitude, a factor of 10^(offset / 20): 20 multiplies by 10, -6 by
// about 0.501, and 0 by 1. The calls build on each other, so 10 becomes 100 and then about 50.12.
TEST_F(CurveTest, aGainOffsetScalesEveryValue)
{
    Curve curve(0, axis, nullptr);
    curve.setPoints(pointsOf({{0, 10.0}, {10, 50.0}}));
    curve.applyGainOffset(20.0);
    EXPECT_DOUBLE_EQ(curve.points().at(0).value, 100.0);
    EXPECT_DOUBLE_EQ(curve.points().at(1).value, 500.0);
    curve.applyGainOffset(-6.0);
    EXPECT_NEAR(curve.points().at(0).value, 50.12, 0.01);
    curve.applyGainOffset(0.0);
    EXPECT_NEAR(curve.points().at(0).value, 50.12, 0.01);
}

TEST_F(CurveTest, reinsertingAppliesTheInsertionRulesAgainAndSortingIsStable)
{
    Curve curve(1, axis, nullptr);
    // Out of order, with two points on index 5.
    const CurvePointList placed = pointsOf({{9, 1.0}, {5, 2.0}, {1, 3.0}, {5, 4.0}});
    // setPoints() keeps order and duplicates as given. Sorting leaves both points on index 5, the
    // earlier first; reinsertion lets the later one overwrite, so only 4.0 remains. The list is
    // set again in between because sorting has changed it.
    curve.setPoints(placed);
    curve.sortByIndex();
    EXPECT_EQ(curve.points(), pointsOf({{1, 3.0}, {5, 2.0}, {5, 4.0}, {9, 1.0}}));
    curve.setPoints(placed);
    curve.reinsertAllPoints();
    EXPECT_EQ(curve.points(), pointsOf({{1, 3.0}, {5, 4.0}, {9, 1.0}}));
    curve.setPoints(CurvePointList());
    curve.reinsertAllPoints();
    curve.sortByIndex();
    EXPECT_TRUE(curve.points().isEmpty());
}

TEST_F(CurveTest, clippingToAnIndexRangeInterpolatesAtItsEnds)
{
    // The limit is exclusive, so with 100 the last index is 99. From (89, 10) to (109, 30) the
    // value rises by 1 per index, which gives 20 at 99; from (-10, 0) to (10, 20) it gives 10 at
    // 0.
    const struct
    {
        const char *what;
        CurvePointList points;
        CurvePointList clipped;
    } cases[] = {
        {"inside the range", pointsOf({{0, 1.0}, {50, 2.0}}), pointsOf({{0, 1.0}, {50, 2.0}})},
        {"a start below 0 gives way to the point at 0", pointsOf({{-10, 0.0}, {10, 20.0}}),
         pointsOf({{0, 10.0}, {10, 20.0}})},
        {"the last of several points below 0 counts", pointsOf({{-30, 90.0}, {-10, 0.0}, {10, 20.0}}),
         pointsOf({{0, 10.0}, {10, 20.0}})},
        {"a point at 0 keeps the earlier one pending", pointsOf({{-10, 0.0}, {0, 5.0}, {10, 20.0}}),
         pointsOf({{0, 5.0}, {0, 10.0}, {10, 20.0}})},
        {"an end past the limit gives way to the point at limit - 1", pointsOf({{0, 0.0}, {89, 10.0}, {109, 30.0}}),
         pointsOf({{0, 0.0}, {89, 10.0}, {99, 20.0}})},
        {"only the segment that enters the limit ends there", pointsOf({{89, 10.0}, {109, 30.0}, {129, 90.0}}),
         pointsOf({{89, 10.0}, {99, 20.0}})},
        {"a point on limit - 1 needs no end point", pointsOf({{0, 0.0}, {99, 10.0}, {120, 30.0}}),
         pointsOf({{0, 0.0}, {99, 10.0}})},
        {"a first point past the limit is dropped", pointsOf({{120, 30.0}}), CurvePointList()},
        {"no points", CurvePointList(), CurvePointList()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Curve curve(1, axis, nullptr);
        curve.setPoints(c.points);
        // The clipped list is a result of its own; the next check holds the curve to its unclipped
        // points.
        EXPECT_EQ(curve.clipToIndexRange(100), c.clipped);
        EXPECT_EQ(curve.points(), c.points) << "the curve keeps its points";
    }
}

} // namespace
