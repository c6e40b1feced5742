// A calibration gate over a scan the test makes up: the limits by mode and
// beam policy and the watches that follow the mode, the requested start,
// range and beam count bounded by the gate, and the outline of the gate's
// beams.

#include "config/extendedscan/calibrationgate.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gatelimit.h"
#include "config/extendedscan/gateoutline.h"
#include "config/extendedscan/gaterequestedvalue.h"

#include "param/core/paramlocker.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"

#include "common/paramtreefixture.h"
#include "fakescancontext.h"

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using GateMode = hmi::param::EnumParam<ThreeWayChoiceR>;

// Puts a calibration gate on a fake scan whose beams, paths and beam count the test sets at will,
// and reads back what the gate computes. The mode and the beam policy decide where the limits come
// from; the limits bound the requested start and range, and these with the beams give the outline.
// The mode node has to exist before makeGate, which hands it to the gate. Tests change the inputs,
// then read the values, because reading is what brings a dependent value up to date.
class CalibrationGateTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        scanNode = new Param(root(), QStringLiteral("scan"));
        scan = std::make_unique<FakeScanContext>(scanNode);
        mode = new GateMode(scanNode, QStringLiteral("mode"));
        mode->setValue(ThreeWayChoiceR(0));
    }

    CalibrationGate &makeGate(GateBeamPolicy policy = GateBeamPolicy::CommonRange)
    {
        // The new gate is built before the assignment destroys the previous one. A reference
        // returned by an earlier call is invalid afterwards, so the loops take a new one for each
        // row.
        ParamLocker locker;
        gate = std::make_unique<CalibrationGate>(scanNode, QStringLiteral("gate"), scan.get(), policy, mode);
        return *gate;
    }

    // Three beams going down from depth 1 to 10, 12 and 8 at the indexes 0,
    // 10 and 20.
    void setDescendingBeams()
    {
        // The arguments are the start and end of a beam as index and depth pairs. The depths span
        // 1 to 10, 2 to 12 and 1.5 to 8.
        scan->setBeams({fakeBeam(0, 1, 0, 10), fakeBeam(10, 2, 10, 12), fakeBeam(20, 1.5, 20, 8)});
    }

    Param *scanNode = nullptr;
    std::unique_ptr<FakeScanContext> scan;
    GateMode *mode = nullptr;
    // Declared after the scan so that it is destroyed first: the gate is given a plain pointer to
    // the scan.
    std::unique_ptr<CalibrationGate> gate;
};

TEST_F(CalibrationGateTest, theMembersAreBuiltInOrderUnderTheGatesName)
{
    CalibrationGate &made = makeGate();
    ParamLocker locker;
    const char *const suffixes[] = {"Min", "Max", "Start", "Range", "FirstBeam", "BeamCount", "Outline"};
    const QList<Param *> members = made.members();
    ASSERT_EQ(members.size(), 7);
    const QList<Param *> children = scanNode->children();
    for (int i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members.at(i)->objectName(), QStringLiteral("gate") + QLatin1String(suffixes[i]));
        // The members must also lie side by side among the scan's children, in the order of the
        // list.
        EXPECT_EQ(children.indexOf(members.at(i)), children.indexOf(members.first()) + i);
    }
    EXPECT_EQ(made.start->request()->value(), 0.0);
    EXPECT_EQ(made.range->request()->value(), CalibrationGate::initialRange);
    EXPECT_EQ(made.beamCount->request()->value(), GateBeamCount::initialRequest);
    EXPECT_EQ(made.firstBeam->value(), 0u);
}

TEST_F(CalibrationGateTest, theLimitsAreTheDepthsOfTheBeamsByPolicyOrTheScansPaths)
{
    struct Case
    {
        const char *what;
        int mode;
        GateBeamPolicy policy;
        double minimum, maximum;
    };
    // The common range starts at the deepest start, max(1, 2, 1.5) = 2, and stops at the
    // shallowest end, min(10, 12, 8) = 8. Any beam widens it to the smallest start, 1, and the
    // largest end, 12. In mode 1 the beams play no part and the scan's paths 5 and 40 are the
    // limits.
    const Case cases[] = {
        {"depth reached by every beam", 0, GateBeamPolicy::CommonRange, 2.0, 8.0},
        {"second depth code alike", 2, GateBeamPolicy::CommonRange, 2.0, 8.0},
        {"depth reached by any beam", 0, GateBeamPolicy::AnyBeam, 1.0, 12.0},
        {"sound path", 1, GateBeamPolicy::CommonRange, 5.0, 40.0},
    };
    {
        ParamLocker locker;
        scan->startPath->setValue(5.0);
        scan->stopPath->setValue(40.0);
    }
    setDescendingBeams();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CalibrationGate &made = makeGate(c.policy);
        ParamLocker locker;
        // Set after the gate was made, so in rows that switch the mode the existing limits have to
        // follow.
        mode->setValue(ThreeWayChoiceR(c.mode));
        EXPECT_DOUBLE_EQ(made.minimum->value(), c.minimum);
        EXPECT_DOUBLE_EQ(made.maximum->value(), c.maximum);
        EXPECT_TRUE(made.minimum->hasValue());
        EXPECT_EQ(made.minimum->beamPolicy(), int(c.policy));
    }
}

TEST_F(CalibrationGateTest, aChangeOfModeMovesTheWatchesOfTheLimits)
{
    {
        ParamLocker locker;
        // The gate is to start out in sound path, so that its first watches are on the paths and
        // the later switch has something to move.
        mode->setValue(ThreeWayChoiceR(1));
    }
    CalibrationGate &made = makeGate();
    setDescendingBeams();
    ParamLocker locker;
    const auto follows = [](GateLimit *limit, Param *node) { return limit->trigger()->watchedParams().contains(node); };
    EXPECT_TRUE(follows(made.minimum, scan->startPath));
    EXPECT_TRUE(follows(made.maximum, scan->stopPath));
    EXPECT_FALSE(follows(made.minimum, scan->table));
    mode->setValue(ThreeWayChoiceR(0));
    EXPECT_TRUE(follows(made.minimum, scan->table)) << "depth follows the beam table";
    EXPECT_FALSE(follows(made.minimum, scan->startPath));
    EXPECT_FALSE(follows(made.maximum, scan->stopPath));
    // This read also leaves the minimum up to date; without it the dirty check below could fail
    // because of the mode change and not the path.
    EXPECT_DOUBLE_EQ(made.minimum->value(), 2.0);
    scan->startPath->setValue(3.0);
    EXPECT_FALSE(made.minimum->isDirty()) << "the start path no longer reaches it";
}

TEST_F(CalibrationGateTest, anEmptyOrInvalidBeamTableLeavesTheLimitsWithoutValue)
{
    CalibrationGate &made = makeGate();
    {
        ParamLocker locker;
        // With no beams the value stays 0, so hasValue is what tells an absent limit from a limit
        // at 0.
        EXPECT_EQ(made.minimum->value(), 0.0);
        EXPECT_FALSE(made.minimum->hasValue()) << "no beams";
        EXPECT_FALSE(made.maximum->hasValue());
        EXPECT_FALSE(made.start->hasValue());
        EXPECT_FALSE(made.outline->isCurrent());
    }
    setDescendingBeams();
    {
        ParamLocker locker;
        EXPECT_TRUE(made.maximum->hasValue());
        EXPECT_DOUBLE_EQ(made.maximum->value(), 8.0);
    }
    // The new beam would give a maximum of 6; as the table is marked invalid, the earlier 8 must
    // stand.
    scan->setBeams({fakeBeam(0, 4, 0, 6)}, false);
    ParamLocker locker;
    EXPECT_FALSE(made.maximum->hasValue()) << "an invalid table";
    EXPECT_DOUBLE_EQ(made.maximum->value(), 8.0) << "keeps its value";
}

TEST_F(CalibrationGateTest, theStartAndTheRangeStayInsideTheGate)
{
    using Requested = GateRequestedValue;
    struct Case
    {
        const char *what;
        double start, range;
        double gateStart, gateRange;
    };
    // The gate runs from 2 to 8.
    const double farStart = 8.0 - Requested::leastRange - Requested::margin;
    // A start of 0.5 is raised to the minimum 2. From 5 a range of 4 would end at 9, past the
    // maximum, so it is cut to end one margin before 8. A start of 7.9 moves back to the farthest
    // start, and the range after it is the least one.
    const Case cases[] = {
        {"inside", 3.0, 2.0, 3.0, 2.0},
        {"a start below the minimum", 0.5, 2.0, 2.0, 2.0},
        {"a range past the maximum less the margin", 5.0, 4.0, 5.0, 8.0 - Requested::margin - 5.0},
        {"a start too near the maximum", 7.9, 1.0, farStart, Requested::leastRange},
    };
    CalibrationGate &made = makeGate();
    setDescendingBeams();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        made.start->setValue(c.start);
        made.range->setValue(c.range);
        // The bounds act on the value alone; what was asked for stays readable in the request.
        EXPECT_DOUBLE_EQ(made.start->request()->value(), c.start) << "the request is kept";
        EXPECT_NEAR(made.start->value(), c.gateStart, 1e-9);
        EXPECT_NEAR(made.range->value(), c.gateRange, 1e-9);
    }
}

TEST_F(CalibrationGateTest, aRangeAfterAStartBeyondTheMaximumIsTheLeastRange)
{
    // In sound path a stop path before the start path puts the gate's
    // start, at its minimum, beyond its maximum.
    {
        ParamLocker locker;
        mode->setValue(ThreeWayChoiceR(1));
        scan->startPath->setValue(10.0);
        scan->stopPath->setValue(40.0);
    }
    CalibrationGate &made = makeGate();
    ParamLocker locker;
    made.start->setValue(30.0);
    EXPECT_DOUBLE_EQ(made.start->value(), 30.0);
    EXPECT_DOUBLE_EQ(made.range->value(), CalibrationGate::initialRange);
    // The stop path drops below the start path, so the minimum is 10 and the maximum 5. The start
    // asked for at 5 is raised to 10, which leaves no room after it; the range falls to its least
    // value and does not turn negative.
    scan->stopPath->setValue(5.0);
    made.start->setValue(5.0);
    EXPECT_DOUBLE_EQ(made.start->value(), 10.0) << "below the minimum";
    EXPECT_DOUBLE_EQ(made.range->value(), GateRequestedValue::leastRange);
}

TEST_F(CalibrationGateTest, theBeamCountIsCutBackToTheBeamsFromTheFirstOn)
{
    struct Case
    {
        unsigned beams, first, requested, count;
    };
    // The first row asks for the initial request and gets the 64 - 10 = 54 beams that are left.
    // The other requests fit into the 64 and the 2 beams that remain, and are not changed.
    const Case cases[] = {
        {64, 10, GateBeamCount::initialRequest, 54},
        {64, 0, 16, 16},
        {64, 62, 1, 1},
    };
    CalibrationGate &made = makeGate();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        ParamLocker locker;
        scan->beamCount->setValue(c.beams);
        made.firstBeam->setValue(c.first);
        made.beamCount->setValue(c.requested);
        EXPECT_EQ(made.beamCount->value(), c.count);
    }
}

TEST_F(CalibrationGateTest, theFirstBeamLeavesTwoBeamsAndMovesBackWhenTheScanShrinks)
{
    CalibrationGate &made = makeGate();
    ParamLocker locker;
    scan->beamCount->setValue(64);
    // The largest first beam is the beam count less two.
    EXPECT_EQ(made.firstBeam->maximum(), 62u);
    made.firstBeam->setValue(40);
    scan->beamCount->setValue(16);
    // The stored 40 is beyond the new maximum 16 - 2 = 14 and moves to it without being set again.
    EXPECT_EQ(made.firstBeam->value(), 14u);
    scan->beamCount->setValue(1);
    // One beam less two would wrap around in unsigned arithmetic; the first beam has to stop at 0.
    EXPECT_EQ(made.firstBeam->value(), 0u);
}

TEST_F(CalibrationGateTest, aGateOfOneBeamOutlinesTheBeamMovedByHalfItsWidth)
{
    CalibrationGate &made = makeGate();
    scan->setBeams({fakeBeam(10, 0.5, 10, 20, 4.0), fakeBeam(20, 1, 20, 20)});
    ParamLocker locker;
    made.beamCount->setValue(1);
    made.start->setValue(4.0);
    made.range->setValue(6.0);
    // The single beam stands at index 10 and is 4 wide, so its sides lie at 10 - 2 = 8 and 10 + 2
    // = 12. The depths are the start 4 and the end 4 + 6 = 10. The first point is repeated to
    // close the outline.
    const GatePoints expected{{8, 4}, {12, 4}, {12, 10}, {8, 10}, {8, 4}};
    EXPECT_EQ(made.outline->points(), expected);
    EXPECT_TRUE(made.outline->isCurrent());
    scan->setBeams({fakeBeam(0, 0, 10, 20, 4.0), fakeBeam(20, 1, 20, 20)});
    // The points survive a failed computation, so isCurrent has to be asked before they are taken
    // for the present beams.
    EXPECT_FALSE(made.outline->isCurrent()) << "a beam starting at (0, 0) has no segment";
    EXPECT_EQ(made.outline->points(), expected) << "the last points stay";
}

TEST_F(CalibrationGateTest, theOutlineNeedsEveryBeamToReachTheDepthsUnlessAnyBeamCounts)
{
    struct Case
    {
        const char *what;
        GateBeamPolicy policy;
        double start, range;
        GatePoints outline;
    };
    // The near points run along the beams and the far points come back in reverse order, closing
    // at the first point. In the second row the far depth is 3 + 8 = 11: the beam at 10 reaches
    // it, while the beams at 20 and 0 end at 8 and 10 and give those ends.
    const Case cases[] = {
        {"every beam reaches both depths",
         GateBeamPolicy::CommonRange,
         3.0,
         4.0,
         {{0, 3}, {10, 3}, {20, 3}, {20, 7}, {10, 7}, {0, 7}, {0, 3}}},
        {"the beam that ends above gives its end",
         GateBeamPolicy::AnyBeam,
         3.0,
         8.0,
         {{0, 3}, {10, 3}, {20, 3}, {20, 8}, {10, 11}, {0, 10}, {0, 3}}},
    };
    setDescendingBeams();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CalibrationGate &made = makeGate(c.policy);
        ParamLocker locker;
        made.start->setValue(c.start);
        made.range->setValue(c.range);
        EXPECT_EQ(made.outline->points(), c.outline);
    }
}

TEST_F(CalibrationGateTest, onACurvedPartTheDepthsAreTakenBelowItsOuterSurface)
{
    // Beams at 45 degrees: a ray at that angle misses the inner surface of
    // a wall of 10 at a depth of 3, and the outline is empty.
    struct Case
    {
        const char *what;
        bool curved;
        bool outlined;
    };
    const Case cases[] = {
        {"a flat part", false, true},
        {"a curved part whose inner circle the depth misses", true, false},
    };
    scan->setBeams({fakeBeam(0, 1, 10, 11), fakeBeam(10, 1, 20, 11)});
    // The same radius and beams serve both rows; the curved flag is what makes the radius count.
    scan->radius = 10.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CalibrationGate &made = makeGate();
        ParamLocker locker;
        scan->curvedFlag->setValue(c.curved);
        made.start->setValue(3.0);
        made.range->setValue(4.0);
        EXPECT_EQ(!made.outline->points().isEmpty(), c.outlined);
        // An empty outline is a proper result here, so it still counts as current.
        EXPECT_TRUE(made.outline->isCurrent());
    }
}

TEST_F(CalibrationGateTest, beamsWhoseNearAndFarPointsMeetDropOut)
{
    // The middle beam runs along the depth line: both of its points are its end.
    scan->setBeams({fakeBeam(0, 1, 0, 20), fakeBeam(5, 1, 15, 1), fakeBeam(20, 1, 20, 20)});
    // Under the common range the flat beam, which ends at depth 1, would pull the maximum down to
    // 1 and leave no room for a gate from 4 to 6.
    CalibrationGate &made = makeGate(GateBeamPolicy::AnyBeam);
    ParamLocker locker;
    made.start->setValue(4.0);
    made.range->setValue(2.0);
    // The beams at 0 and 20 remain, each with a point at depth 4 and one at 4 + 2 = 6; the middle
    // beam's end at (15, 1) does not appear.
    const GatePoints expected{{0, 4}, {20, 4}, {20, 6}, {0, 6}, {0, 4}};
    EXPECT_EQ(made.outline->points(), expected);
}

TEST_F(CalibrationGateTest, twoPointsLeftOutlineNothingAndTheOutlineIsNotCurrent)
{
    // The second beam runs along the depth line and drops out: one beam's
    // near and far points remain.
    scan->setBeams({fakeBeam(0, 1, 0, 20), fakeBeam(5, 1, 15, 1)});
    CalibrationGate &made = makeGate(GateBeamPolicy::AnyBeam);
    ParamLocker locker;
    made.start->setValue(4.0);
    made.range->setValue(2.0);
    EXPECT_TRUE(made.outline->points().isEmpty());
    // Unlike the empty outline on a curved part, too few points count as a failed computation.
    EXPECT_FALSE(made.outline->isCurrent());
}

TEST_F(CalibrationGateTest, inSoundPathTheOutlineCutsEveryBeamAtTheSameFraction)
{
    {
        ParamLocker locker;
        mode->setValue(ThreeWayChoiceR(1));
        scan->startPath->setValue(0.0);
        scan->stopPath->setValue(100.0);
    }
    scan->setBeams({fakeBeam(0, 0.5, 0, 10.5), fakeBeam(10, 1, 10, 21)});
    CalibrationGate &made = makeGate();
    ParamLocker locker;
    made.start->setValue(2.0);
    made.range->setValue(3.0);
    // The gate from 2 to 5 is turned into fractions of the first beam's length of 10, so 0.2 and
    // 0.5, and these apply to the others. The first beam is cut at 0.5 + 2 = 2.5 and 0.5 + 5 =
    // 5.5, the second, 20 long, at 1 + 4 = 5 and 1 + 10 = 11.
    const GatePoints expected{{0, 2.5}, {10, 5}, {10, 11}, {0, 5.5}, {0, 2.5}};
    EXPECT_EQ(made.outline->points(), expected);
    // A start of 20 is within the paths' limits of 0 to 100 but beyond the first beam's length of
    // 10, so there is nothing to cut.
    made.start->setValue(20.0);
    EXPECT_TRUE(made.outline->points().isEmpty()) << "past the first beam";
}

} // namespace
