// The per-beam values of an angular sweep follow the beam range: in regular
// mode from start, stop and step, in table mode from the beams' angles, with
// the lookups that select a beam by angle.

#include "config/scantypes/beamsweep.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A table whose receive angles are the given ones; the transmit side holds
// its own angles when given.
BeamRecords beamSweepTable(std::initializer_list<double> receive, std::initializer_list<double> transmit = {})
{
    // The receive list alone sets the number of records, so the transmit list must be no longer
    // than it; records beyond a shorter transmit list keep the transmit side they were constructed
    // with.
    BeamRecords records(int(receive.size()));
    int i = 0;
    for (double a : receive)
        records[i++].receive.setPosition(a);
    // The index starts over so that the k-th transmit angle lands in the same record as the k-th
    // receive angle.
    i = 0;
    for (double a : transmit)
        records[i++].transmit.setPosition(a);
    return records;
}

TEST(BeamSweep, regularModeRoundsTheStopToWholeStepsAndSelectsBeamsByRounding)
{
    // The stop of 20.2 lies 20.4 steps of 0.5 above the start. It is rounded upwards to 21 steps,
    // 10 + 21 * 0.5 = 20.5, where rounding to the nearest step would give 20.0. With no records,
    // the effective bounds fall back to these settings and report through the flag that no beam
    // backs them.
    const BeamSweep sweep(BeamRecords(), 10.0, 20.2, 0.5, false, false);
    EXPECT_DOUBLE_EQ(sweep.roundedStop(), 20.5);
    bool valid = true;
    EXPECT_DOUBLE_EQ(sweep.effectiveStop(&valid), 20.5);
    EXPECT_FALSE(valid) << "no beam to rest on";
    EXPECT_DOUBLE_EQ(sweep.effectiveStart(&valid), 10.0);
    EXPECT_FALSE(valid);

    const BeamSweep fromZero(beamSweepTable({-5.0, 30.0}), 0.0, 10.0, 0.5, false, false);
    struct Case
    {
        double value;
        int index;
    };
    // The index is (value - start) / step rounded to the nearest whole number: 1.2 gives 2.4 and
    // so 2, 0.24 gives 0.48 and so 0, and the half step 0.25 goes up to 1. It is not clamped to
    // the table, so -0.7 gives -1.
    const Case cases[] = {{1.2, 2}, {-0.7, -1}, {0.0, 0}, {0.24, 0}, {0.25, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(fromZero.beamIndexFor(c.value, 0), c.index) << c.value;
    EXPECT_DOUBLE_EQ(fromZero.currentBeamValue(4), 2.0);
    EXPECT_DOUBLE_EQ(fromZero.effectiveStep(), 0.5);
}

TEST(BeamSweep, theEffectiveBoundsClipTheSettingsToTheBeamsThatExist)
{
    // The start of 10 lies before the first beam and the stop of 20 after the last, so both move
    // inwards to 12 and 14. The beams 0 and 50 of the second sweep enclose its settings, which
    // then stand unchanged.
    const BeamSweep sweep(beamSweepTable({12.0, 13.0, 14.0}), 10.0, 20.0, 1.0, false, false);
    EXPECT_DOUBLE_EQ(sweep.effectiveStart(), 12.0);
    EXPECT_DOUBLE_EQ(sweep.effectiveStop(), 14.0);
    const BeamSweep inside(beamSweepTable({0.0, 50.0}), 10.0, 20.0, 1.0, false, false);
    bool valid = false;
    EXPECT_DOUBLE_EQ(inside.effectiveStart(&valid), 10.0);
    EXPECT_TRUE(valid);
    EXPECT_DOUBLE_EQ(inside.effectiveStop(), 20.0);
    EXPECT_DOUBLE_EQ(inside.currentBeamMinimum(), 10.0) << "regular mode: the effective bounds";
    EXPECT_DOUBLE_EQ(inside.currentBeamMaximum(), 20.0);
}

TEST(BeamSweep, tableModeSelectsTheNextBeamBeyondTheRequestedAngle)
{
    // The second argument of beamIndexFor is the current beam, and its angle decides the
    // direction: 11.0 lies above beam 0, so the search goes up, while 10.5 lies below beam 2 at
    // 12.0, so it goes down.
    const BeamSweep sweep(beamSweepTable({10.0, 11.0, 12.0}), 10.0, 12.0, 1.0, true, true);
    EXPECT_DOUBLE_EQ(sweep.roundedStop(), 12.0) << "the stop as it stands";
    EXPECT_EQ(sweep.beamIndexFor(11.0, 0), 2) << "the first beam strictly above";
    EXPECT_EQ(sweep.beamIndexFor(9.5, 0), -1) << "no beam below: the index leaf refuses it";
    EXPECT_EQ(sweep.beamIndexFor(10.5, 2), 0) << "downwards: the last beam strictly below";
    EXPECT_DOUBLE_EQ(sweep.currentBeamValue(1), 11.0);
    EXPECT_DOUBLE_EQ(sweep.currentBeamMinimum(), 10.0);
    EXPECT_DOUBLE_EQ(sweep.currentBeamMaximum(), 12.0);
}

TEST(BeamSweep, recordLookupsAnswerAtTheEndsOfTheTable)
{
    const BeamSweep sweep(beamSweepTable({10.0, 10.5, 11.0}), 10.0, 11.0, 0.5, true, true);
    const BeamSweep empty(BeamRecords(), 10.0, 11.0, 0.5, true, true);
    struct Case
    {
        double x;
        int above;
        int below;
        int current;
    };
    // The two record lookups compare exactly: for 10.5 they pass over beam 1 on both sides, and
    // for 10.5 + 1e-9 beam 1 already counts as below. currentBeamTableIndex takes the first beam
    // at or above the angle within a tolerance, so both angles give 1. Beyond the last beam the
    // answer is the table size, 3, which is no valid index.
    const Case cases[] = {{10.6, 2, 1, 2}, {11.5, 3, 2, 3}, {9.0, 0, -1, 0}, {10.5, 2, 0, 1}, {10.5 + 1e-9, 2, 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(sweep.firstRecordIndexAbove(c.x), c.above);
        EXPECT_EQ(sweep.lastRecordIndexBelow(c.x), c.below);
        EXPECT_EQ(sweep.currentBeamTableIndex(c.x), c.current);
    }
    EXPECT_EQ(empty.firstRecordIndexAbove(10.0), 0);
    EXPECT_EQ(empty.lastRecordIndexBelow(10.0), -1);
    EXPECT_EQ(empty.currentBeamTableIndex(10.0), 0);
}

TEST(BeamSweep, theSmallestTransmitStepServesWhenTheTableFlagIsSet)
{
    // The receive angles are all equal, so the 0.5 can only come from the transmit gaps of 0.5 and
    // 1.0. A single beam has no gap, which leaves kLargeStep.
    const BeamRecords records = beamSweepTable({0.0, 0.0, 0.0}, {10.0, 10.5, 11.5});
    EXPECT_DOUBLE_EQ(BeamSweep(records, 0.0, 1.0, 0.25, true, true).effectiveStep(), 0.5);
    EXPECT_DOUBLE_EQ(BeamSweep(records, 0.0, 1.0, 0.25, false, false).effectiveStep(), 0.25);
    EXPECT_DOUBLE_EQ(BeamSweep(beamSweepTable({1.0}), 0.0, 1.0, 0.25, true, true).effectiveStep(),
                     BeamSweep::kLargeStep);
}

TEST(BeamSweep, theRangeFollowsTheBeamsFromTheCurrentOne)
{
    const BeamRecords records = beamSweepTable({10.0, 11.0, 12.0, 13.0}, {10.0, 11.0, 12.0, 13.0});
    const BeamSweep table(records, 10.0, 13.0, 1.0, true, true);
    EXPECT_DOUBLE_EQ(table.beamRange(1, 3), 2.0);
    EXPECT_DOUBLE_EQ(table.beamRangeMaximum(1), 2.0);
    EXPECT_EQ(table.beamCountFor(2.2, 1, 3), 3) << "below half a step: no change";
    // The target is 11 + 1.5 = 12.5 and the last beam below it has index 2, so the count comes out
    // as 2 - 1 = 1.
    EXPECT_EQ(table.beamCountFor(1.5, 1, 3), 1) << "shrinking: up to the last beam below 12.5";
    EXPECT_EQ(table.beamCountFor(0.0, 0, 3), 1) << "no beam below 10: at least one";
    EXPECT_EQ(table.beamCountFor(1.5, 0, 1), 2) << "the first beam above 11.5 is beam 2";

    const BeamSweep regular(records, 10.0, 13.0, 1.0, false, false);
    // Here the beam reached is counted too: from 10 the target is 12, and the beams 10, 11 and 12
    // make 3.
    EXPECT_EQ(regular.beamCountFor(2.0, 0, 1), 3) << "the beam at the target counts";
    EXPECT_EQ(regular.beamCountFor(2.0 - 1e-9, 0, 1), 3) << "equal within the tolerance";
    EXPECT_EQ(regular.beamCountFor(0.0, 0, 1), 1);
    EXPECT_EQ(regular.beamCountFor(10.0, 2, 1), 2) << "up to the end of the table";
}

} // namespace
