// A gain curve rounds its values to the gain step inside the beam's gain
// range, keeps its points apart, carries a flat lead-in, and gives the
// beam's gain profile clipped to the range from sample 0.

#include "config/processing/gaincurve.h"

#include "config/processing/sampleaxis.h"

#include "gaincurvefixture.h"

#include <vector>

namespace {

using hmi::param::ParamLocker;

// Drives one gain curve through adding, appending, removing, nudging and re-anchoring points, and
// compares the resulting list of sample indexes and values with a table. Points enter either
// through add, which applies the curve's rules, or through place, which sets them as they are so
// that a case can start from a state the rules would not allow. The rules that recur are a value
// range of -20 to 60, a gain step of 0.1, a gap of 16 samples, and a lead-in at sample 0 that
// copies the second point's value outside slope mode.
class GainCurveTest : public GainCurveFixture
{
protected:
    // The base SetUp runs first because it supplies the axis the curve is built on. Every test
    // starts with a new, empty curve.
    void SetUp() override
    {
        GainCurveFixture::SetUp();
        curve = QSharedPointer<GainCurve>::create(3, axis, nullptr);
    }

    // Points placed as they stand, past the curve's rules.
    void place(const std::vector<IndexValue> &points)
    {
        // Positions are derived from the indexes through the axis, so the two agree even in points
        // that break the rules.
        CurvePointList list;
        for (const IndexValue &p : points)
            list.append(CurvePoint{axis->positionOf(p.index), p.index, p.value});
        curve->setPoints(list);
    }

    static void expectPoints(const CurvePointList &points, const std::vector<IndexValue> &expected)
    {
        // A wrong count ends this helper at once, before the loop could index past the expected
        // points.
        ASSERT_EQ(points.size(), int(expected.size()));
        for (int i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points.at(i).sampleIndex, expected.at(i).index) << "point " << i;
            EXPECT_NEAR(points.at(i).value, expected.at(i).value, 1e-9) << "point " << i;
        }
    }

    // Returns the place of the point in the list after the rules have run, or -1 when it is
    // refused.
    int add(int index, double value) { return curve->addPoint(axis->positionOf(index), index, value); }

    QSharedPointer<GainCurve> curve;
};

TEST_F(GainCurveTest, addedValuesAreRoundedToTheGainStepInsideTheRangeAndTheLeadInFollows)
{
    // Values are rounded to tenths and held between -20 and 60: 12.36 becomes 12.4, and 75 becomes
    // 60.
    const struct
    {
        double value;
        double stored;
    } cases[] = {{12.36, 12.4}, {12.34, 12.3}, {-7.26, -7.3}, {75.0, 60.0}, {-30.0, -20.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        curve->clear();
        // The lead-in is added with 0.0 and takes the stored value of the second point once that
        // exists, which is why both expected values are equal.
        ASSERT_EQ(add(0, 0.0), 0);
        ASSERT_EQ(add(50, c.value), 1) << "the second point is not limited";
        expectPoints(curve->points(), {{0, c.stored}, {50, c.stored}});
        EXPECT_TRUE(curve->isLeadInAligned());
    }
    // Adding at an occupied index replaces that point instead of adding a third, and the lead-in
    // follows to 5.0.
    EXPECT_EQ(add(50, 5.0), 1);
    expectPoints(curve->points(), {{0, 5.0}, {50, 5.0}});
}

TEST_F(GainCurveTest, theLimiterKeepsPointsApartAndRefusesAPointWithoutRoom)
{
    ASSERT_EQ(add(0, 0.0), 0);
    ASSERT_EQ(add(30, 10.0), 1);
    ASSERT_EQ(add(70, 20.0), 2);
    // The new point wins over the one 10 samples after it and ends up in its place, so the list
    // keeps three points.
    EXPECT_EQ(add(60, 15.0), 2) << "the point at 70 lies within 16 samples and goes";
    expectPoints(curve->points(), {{0, 10.0}, {30, 10.0}, {60, 15.0}});
    // Within 16 samples of the point at 30, which goes; the point at 60
    // stays.
    EXPECT_EQ(add(40, 12.0), 1);
    // The lead-in moves from 10 to 12 because the point at 40 is now the second one.
    expectPoints(curve->points(), {{0, 12.0}, {40, 12.0}, {60, 15.0}});

    // A point before the first usable index, between neighbours that leave
    // it no room, is refused and the points stay as they were.
    curve->clear();
    ASSERT_EQ(curve->addPoint(-40.0, -40, 0.0), 0);
    ASSERT_EQ(curve->addPoint(-20.0, -20, 5.0), 1);
    ASSERT_EQ(add(20, 8.0), 2);
    const CurvePointList before = curve->points();
    // Index 2 is 22 samples after one neighbour and 18 before the other, so the 16-sample gap to
    // the existing points alone would not refuse it.
    EXPECT_EQ(add(2, 9.0), -1);
    EXPECT_EQ(curve->points(), before);
}

TEST_F(GainCurveTest, appendingStartsMidAxisAndStopsAtFifteenPoints)
{
    EXPECT_EQ(curve->appendPoint(), 0);
    expectPoints(curve->points(), {{50, 0.0}});
    EXPECT_DOUBLE_EQ(curve->points().first().position, 50.0);
    // Each appended point lands at the end of the list, so the returned place equals the count
    // before the call. Once the limit is reached, the next call returns -1 and changes nothing.
    for (int i = 1; i < GainCurve::kAppendLimit; ++i)
        ASSERT_EQ(curve->appendPoint(), i);
    const CurvePointList full = curve->points();
    EXPECT_EQ(curve->appendPoint(), -1);
    EXPECT_EQ(curve->points(), full);
}

TEST_F(GainCurveTest, removingPointsKeepsTheLeadInAligned)
{
    // A lead-in cannot stand alone, so removing the only other point empties the curve. Removing
    // the lead-in itself, or a place past the end, does nothing.
    const struct
    {
        const char *what;
        std::vector<IndexValue> points;
        int removed;
        std::vector<IndexValue> left;
    } cases[] = {
        {"the second of three: the lead-in takes the new second value",
         {{0, 5.0}, {30, 5.0}, {60, 9.0}},
         1,
         {{0, 9.0}, {60, 9.0}}},
        {"the last of three", {{0, 5.0}, {30, 5.0}, {60, 9.0}}, 2, {{0, 5.0}, {30, 5.0}}},
        {"the second of two: the lead-in goes with it", {{0, 5.0}, {30, 5.0}}, 1, {}},
        {"the lead-in stays", {{0, 5.0}, {30, 5.0}}, 0, {{0, 5.0}, {30, 5.0}}},
        {"a position outside the list", {{0, 5.0}, {30, 5.0}}, 2, {{0, 5.0}, {30, 5.0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        place(c.points);
        curve->removePoint(c.removed);
        expectPoints(curve->points(), c.left);
    }
}

TEST_F(GainCurveTest, theClippedPolylineCrossesTheRangeBoundsAndHoldsSixteenPointsAtMost)
{
    // Crossings are found by interpolation. From -30 at 0 to 70 at 50 the curve climbs 2 per
    // sample, so it meets -20 at sample 5 and 60 at sample 45. Points outside the range keep their
    // index and take the value of the bound.
    const struct
    {
        const char *what;
        std::vector<IndexValue> points;
        std::vector<IndexValue> clipped;
    } cases[] = {
        {"inside the range", {{0, 10.0}, {50, 20.0}}, {{0, 10.0}, {50, 20.0}}},
        {"a jump from below to above: the lower crossing first",
         {{0, -30.0}, {50, 70.0}},
         {{0, -20.0}, {5, -20.0}, {45, 60.0}, {50, 60.0}}},
        {"a fall from above to below", {{0, 70.0}, {50, -30.0}}, {{0, 60.0}, {5, 60.0}, {45, -20.0}, {50, -20.0}}},
        {"one crossing of the upper bound", {{0, 40.0}, {40, 80.0}}, {{0, 40.0}, {20, 60.0}, {40, 60.0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        place(c.points);
        expectPoints(curve->clippedPolyline(), c.clipped);
    }

    std::vector<IndexValue> many;
    // Twenty points five samples apart exceed the limit; the sixteenth has index 15 x 5 = 75, and
    // the rest are dropped.
    for (int i = 0; i < 20; ++i)
        many.push_back({i * 5, 1.0});
    place(many);
    const CurvePointList clipped = curve->clippedPolyline();
    ASSERT_EQ(clipped.size(), GainCurve::kPolylineLimit);
    EXPECT_EQ(clipped.last().sampleIndex, 75) << "the first sixteen points";
}

TEST_F(GainCurveTest, theProfileRunsFromSampleZeroToTheEndIndex)
{
    // The end index is exclusive: 101 gives a last point at 100, and 26 one at 25, where the line
    // from 10 to 30 over 50 samples has reached 20. Likewise the line from 0 at -20 to 40 at 20
    // starts the profile with 20.
    const struct
    {
        const char *what;
        std::vector<IndexValue> points;
        int end;
        std::vector<IndexValue> profile;
    } cases[] = {
        {"from index 0, held to the end",
         {{0, 10.0}, {50, 10.0}, {80, 30.0}},
         101,
         {{0, 10.0}, {50, 10.0}, {80, 30.0}, {100, 30.0}}},
        {"a point before sample 0: the lead-in takes the value at 0",
         {{-20, 0.0}, {20, 40.0}},
         101,
         {{0, 20.0}, {20, 40.0}, {100, 40.0}}},
        {"an end inside the curve: the value there", {{0, 10.0}, {50, 30.0}, {80, 30.0}}, 26, {{0, 10.0}, {25, 20.0}}},
        {"every point before sample 0", {{-30, 5.0}, {-10, 7.0}}, 101, {{0, 7.0}, {100, 7.0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        place(c.points);
        const CurvePointList profile = curve->polylineUpTo(c.end);
        expectPoints(profile, c.profile);
        EXPECT_DOUBLE_EQ(profile.last().position, axis->positionOf(c.end - 1));
    }
    // Without points there is no value to hold, so the profile is empty rather than flat.
    curve->clear();
    EXPECT_TRUE(curve->polylineUpTo(101).isEmpty());
}

TEST_F(GainCurveTest, inSlopeModeTheLeadInKeepsItsOwnValue)
{
    // The mode is set before any point is added, so both additions follow the slope rule and the
    // lead-in is not overwritten with 12.
    setMode(GainCurveAxis::Mode::Slope);
    ASSERT_EQ(add(0, 0.0), 0);
    ASSERT_EQ(add(50, 12.0), 1);
    expectPoints(curve->points(), {{0, 0.0}, {50, 12.0}});
    EXPECT_FALSE(curve->isLeadInAligned());
}

TEST_F(GainCurveTest, nudgedPointsMoveWithinTheRoomTheirNeighboursLeave)
{
    enum Nudge {
        Value,
        Index
    };
    // Value amounts count gain steps, so 3 adds 0.3; index amounts count samples. A move that is
    // too large stops at the limit instead of being refused: 60 - 16 = 44 towards the next point,
    // 30 + 16 = 46 after the previous one.
    const struct
    {
        const char *what;
        Nudge nudge;
        int position;
        int amount;
        std::vector<IndexValue> points;
    } cases[] = {
        {"three value steps up; the lead-in follows", Value, 1, 3, {{0, 10.3}, {30, 10.3}, {60, 20.0}}},
        {"a value stops at the top of the gain range", Value, 2, 1000, {{0, 10.0}, {30, 10.0}, {60, 60.0}}},
        {"the lead-in does not move", Value, 0, 3, {{0, 10.0}, {30, 10.0}, {60, 20.0}}},
        {"five samples on", Index, 1, 5, {{0, 10.0}, {35, 10.0}, {60, 20.0}}},
        {"an index stops a gap before the next point", Index, 1, 100, {{0, 10.0}, {44, 10.0}, {60, 20.0}}},
        {"and a gap after sample 0", Index, 1, -100, {{0, 10.0}, {16, 10.0}, {60, 20.0}}},
        {"or a gap after the previous point", Index, 2, -100, {{0, 10.0}, {30, 10.0}, {46, 20.0}}},
        {"a position outside the list", Index, 3, 5, {{0, 10.0}, {30, 10.0}, {60, 20.0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The same three points are placed again for each case, so no nudge builds on an earlier
        // one.
        place({{0, 10.0}, {30, 10.0}, {60, 20.0}});
        if (c.nudge == Value)
            curve->nudgeValue(c.position, c.amount);
        else
            curve->nudgeIndex(c.position, c.amount);
        expectPoints(curve->points(), c.points);
        // A moved index must carry its position along, or the point would be drawn and sampled at
        // different places.
        for (const CurvePoint &point : curve->points())
            EXPECT_DOUBLE_EQ(point.position, axis->positionOf(point.sampleIndex));
    }
}

TEST_F(GainCurveTest, reanchoringPutsTheLeadInOnPositionZeroAndAppliesTheRulesAgain)
{
    // Two points too close together lose the earlier one: 45 stays and 40 goes. The lead-in is the
    // exception, since a point at 10 gives way to it. It takes its value after such removals,
    // hence 6 and not 4 in that case.
    const struct
    {
        const char *what;
        std::vector<IndexValue> placed;
        std::vector<IndexValue> anchored;
    } cases[] = {
        {"a lead-in before position 0 moves onto it",
         {{-3, 5.0}, {40, 8.0}, {80, 8.0}},
         {{0, 8.0}, {40, 8.0}, {80, 8.0}}},
        {"a curve starting later gets a lead-in", {{30, 4.0}, {60, 6.0}}, {{0, 4.0}, {30, 4.0}, {60, 6.0}}},
        {"the new lead-in takes the place of a point too close", {{10, 4.0}, {60, 6.0}}, {{0, 6.0}, {60, 6.0}}},
        {"values are rounded to the gain step again", {{0, 1.0}, {50, 12.36}}, {{0, 12.4}, {50, 12.4}}},
        {"a point too close to the next one goes", {{0, 2.0}, {40, 2.0}, {45, 3.0}}, {{0, 3.0}, {45, 3.0}}},
        {"a lead-in left alone empties the curve", {{-3, 5.0}}, {}},
        {"an empty curve stays empty", {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        place(c.placed);
        // The placed points bypassed the rules, so whatever is corrected in the result comes from
        // this call.
        curve->reanchor();
        expectPoints(curve->points(), c.anchored);
        for (const CurvePoint &point : curve->points())
            EXPECT_DOUBLE_EQ(point.position, axis->positionOf(point.sampleIndex));
    }
}

} // namespace
