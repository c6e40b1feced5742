// The delays of a law table: every element waits for the difference between
// its own flight time and the longest one, so that all meet at the focal
// point; stored laws are copied only when they cover the table; and no
// delay is written from a time that is not a number or not an int.

#include "compute/laws/focallawcomputer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Dividing a path by a velocity gives a time, which kTimeScale turns into the unit of the stored
// delays.
constexpr double kPartVelocity = 5.9;
constexpr double kWedgeVelocity = 2.33;

// A side of elements at x = 0, 1, ... on the surface, focusing at focal,
// each element's path in the part being its distance to the focal point.
LawSide focusedSide(int elements, const Point3D &focal)
{
    // The entry point is the middle of the array, x = 3.5 for 8 elements. Each element sits 5
    // straight above its own entry, so all wedge paths are equal, and the central wedge path of 5
    // is the length the exitTime checks expect.
    LawSide side;
    side.focalPoint = focal;
    side.entryPoint = Point3D(0.5 * (elements - 1), 0, 0);
    side.referencePoint = side.entryPoint + Point3D(0, 0, -5);
    side.pathLength = (focal - side.entryPoint).norm();
    for (int e = 0; e < elements; ++e) {
        LawElement element;
        element.position = Point3D(e, 0, -5);
        element.entryPoint = Point3D(e, 0, 0);
        element.pathLength = (focal - element.entryPoint).norm();
        element.active = 1;
        side.elements.append(element);
    }
    return side;
}

// A table of one law, which is why the tests read only index 0 of the delays.
FocalLaws lawsOf(const LawSide &transmit, const LawSide &receive)
{
    FocalLaw law;
    law.transmit = transmit;
    law.receive = receive;
    return FocalLaws{law};
}

FocalLawDelaySettings partOnly()
{
    // The wedge velocities are set although no wedge offset is switched on here, because
    // copyStoredLawsWithReference still derives exitTime from them.
    FocalLawDelaySettings settings;
    settings.partVelocity = kPartVelocity;
    settings.receiveWedgeVelocity = kWedgeVelocity;
    settings.transmitWedgeVelocity = kWedgeVelocity;
    return settings;
}

TEST(FocalLawComputer, everyActiveElementMeetsTheOthersAtTheFocalPoint)
{
    LawSide side = focusedSide(8, Point3D(10, 0, 20));
    // Element 2 is switched off inside the aperture, so the test also shows that a silent element
    // keeps its place in the vectors, with delay 0.
    side.elements[2].active = 0;
    LawDelayTable delays;
    FocalLawComputer computer(lawsOf(side, side), delays, partOnly());
    ASSERT_EQ(computer.computeLaws().code, FocalLawStatus::Success);
    ASSERT_EQ(delays.size(), 1);
    const SideDelays &receive = delays.at(0).receive;
    ASSERT_EQ(receive.delays.size(), 8);
    // A negative value means no arrival has been taken yet. The first active element sets it, and
    // the others are compared with that one.
    double arrival = -1;
    int longest = 0;
    for (int e = 0; e < 8; ++e) {
        if (e == 2)
            continue;
        // Only active elements reach this line. Element 0 stays the longest here: its path is
        // sqrt(10² + 20²) = 22.36, against sqrt(3² + 20²) = 20.22 for element 7.
        if (side.elements.at(e).pathLength > side.elements.at(longest).pathLength)
            longest = e;
        const double flight = side.elements.at(e).pathLength / kPartVelocity * FocalLawComputer::kTimeScale;
        const double meets = flight + receive.delays.at(e);
        if (arrival < 0)
            arrival = meets;
        // The delays are whole numbers while the flight times are not, so rounding alone can shift
        // two sums apart by up to one unit.
        EXPECT_NEAR(meets, arrival, 1.0) << "element " << e;
        EXPECT_TRUE(receive.active.at(e));
    }
    EXPECT_FALSE(receive.active.at(2));
    EXPECT_EQ(receive.delays.at(2), 0);
    // This loop includes the inactive element 2, whose delay is 0, so the longest path must wait
    // no more than 0 as well.
    for (int e = 0; e < 8; ++e)
        EXPECT_LE(receive.delays.at(longest), receive.delays.at(e)) << "the longest path waits least";
    // The fixed time comes from the central ray's path in the part, here sqrt(6.5² + 20²) = 21.03,
    // and is kept unrounded, hence the tight tolerance.
    EXPECT_NEAR(receive.fixedTime, side.pathLength / kPartVelocity * FocalLawComputer::kTimeScale, 1e-9);
}

TEST(FocalLawComputer, oneActiveElementGetsTheRoundingAndEqualTimesEqualDelays)
{
    // With only element 2 firing, its own path is the longest. The difference is zero and just the
    // rounding term, cut to an integer, is left.
    LawSide single = focusedSide(4, Point3D(1.5, 0, 30));
    for (int e : {0, 1, 3})
        single.elements[e].active = 0;
    // The geometry alone would give 30.04 for the two outer elements and 30.00 for the two inner
    // ones, so the lengths are overwritten to make all four equal.
    LawSide equal = focusedSide(4, Point3D(1.5, 0, 30));
    for (LawElement &element : equal.elements)
        element.pathLength = 12.5;
    LawDelayTable delays;
    FocalLawComputer computer(lawsOf(single, equal), delays, partOnly());
    ASSERT_EQ(computer.computeLaws().code, FocalLawStatus::Success);
    EXPECT_EQ(delays.at(0).transmit.delays.at(2), qint32(FocalLawComputer::kRounding));
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(delays.at(0).receive.delays.at(e), delays.at(0).receive.delays.at(0));
}

TEST(FocalLawComputer, theCopyFlagMakesBothSidesEqual)
{
    FocalLawDelaySettings settings = partOnly();
    settings.transmitCopiesReceive = true;
    LawDelayTable delays;
    // The two sides get different focal points, so their delays can agree only through the copy
    // flag.
    FocalLawComputer computer(lawsOf(focusedSide(6, Point3D(0, 0, 10)), focusedSide(6, Point3D(5, 0, 40))), delays,
                              settings);
    ASSERT_EQ(computer.computeLaws().code, FocalLawStatus::Success);
    EXPECT_EQ(delays.at(0).transmit.delays, delays.at(0).receive.delays);
    EXPECT_EQ(delays.at(0).transmit.referenceDelay, delays.at(0).receive.referenceDelay);
    // Guards against a trivial match of constant delays: on the receive side the first path is
    // 40.31 and the last 40.00, so their delays must differ.
    EXPECT_NE(delays.at(0).receive.delays.first(), delays.at(0).receive.delays.last());
}

TEST(FocalLawComputer, anUnfocusedSideKeepsItsFixedTime)
{
    LawSide side = focusedSide(4, Point3D(1.5, 0, 30));
    side.unfocused = 1;
    LawDelayTable delays;
    FocalLawComputer computer(lawsOf(side, side), delays, partOnly());
    ASSERT_EQ(computer.computeLaws().code, FocalLawStatus::Success);
    // A focused side would show the time of its central path of 30 here.
    EXPECT_EQ(delays.at(0).receive.fixedTime, 0.0);
    // Along the beam straight down every element leads the entry equally.
    EXPECT_EQ(delays.at(0).receive.delays.first(), delays.at(0).receive.delays.last());
}

TEST(FocalLawComputer, theWedgePathAddsToEveryElementAndAZeroCorrectionIsNone)
{
    // The rays through the wedge converge on the middle of the array.
    LawSide side = focusedSide(5, Point3D(2, 0, 25));
    // Element 0 now enters at x = 1 and element 4 at x = 3, while element 2 stays at 2. The outer
    // wedge paths become sqrt(1 + 25) = 5.10 against 5 in the middle. The part paths keep the
    // lengths they had before the move.
    for (LawElement &element : side.elements)
        element.entryPoint.x() = 1.0 + 0.5 * element.entryPoint.x();
    FocalLawDelaySettings settings = partOnly();
    settings.receiveWedgeOffset = true;
    LawDelayTable none;
    FocalLawComputer plain(lawsOf(side, side), none, settings);
    ASSERT_EQ(plain.computeLaws().code, FocalLawStatus::Success);

    settings.offsetValues = {0.0};
    LawDelayTable zero;
    FocalLawComputer corrected(lawsOf(side, side), zero, settings);
    // Only the receive side is computed by this call, so only that side is compared with the plain
    // table.
    ASSERT_EQ(corrected.computeSideLawsWithOffset(FocalLawComputer::Receive).code, FocalLawStatus::Success);
    EXPECT_EQ(zero.at(0).receive.delays, none.at(0).receive.delays);
    EXPECT_EQ(zero.at(0).receive.referenceDelay, none.at(0).receive.referenceDelay);
    EXPECT_NEAR(zero.at(0).receive.exitTime, 5.0 / kWedgeVelocity * FocalLawComputer::kTimeScale, 1e-9);

    // A correction moves the elements along the central ray through the
    // wedge: the slanted paths change unlike the straight one.
    settings.offsetValues = {1.0};
    // As an example, if the vertical leg grew from 5 to 6, the outer path would go from 5.099 to
    // 6.083. Its lead over the middle one would shrink from 0.099 to 0.083, and the delays with
    // it.
    LawDelayTable lifted;
    FocalLawComputer moved(lawsOf(side, side), lifted, settings);
    ASSERT_EQ(moved.computeSideLawsWithOffset(FocalLawComputer::Receive).code, FocalLawStatus::Success);
    EXPECT_NE(lifted.at(0).receive.delays, zero.at(0).receive.delays);
}

TEST(FocalLawComputer, theReferenceCopyTakesTheNearestElementTheFirstOnATie)
{
    LawSide side = focusedSide(4, Point3D(1.5, 0, 30));
    LawTimingTable stored;
    stored.transmitShift = 7;
    stored.receiveShift = 9;
    for (int e = 0; e < 4; ++e) {
        // The hundreds tell the sides apart and the last digit names the element, so a wrong pick
        // shows in the value.
        stored.transmit.append({100 + e, true});
        stored.receive.append({200 + e, e != 3});
    }
    // Transmit: the reference nearest element 1. Receive: halfway between
    // elements 1 and 2.
    LawSide transmit = side;
    // The reference lies 0.2 from element 1 and 0.8 from element 2 along x, so the expected
    // reference delay is 101. The receive side keeps x = 1.5, 0.5 from both, and the lower index
    // gives 201.
    transmit.referencePoint = Point3D(1.2, 0, -5);
    LawDelayTable delays;
    FocalLawComputer computer(lawsOf(transmit, side), delays, partOnly());
    // The plain copy takes the stored shifts as reference delays and leaves exitTime at 0.
    ASSERT_EQ(computer.copyStoredLaws({stored}).code, FocalLawStatus::Success);
    EXPECT_EQ(delays.at(0).transmit.referenceDelay, 7);
    EXPECT_EQ(delays.at(0).receive.referenceDelay, 9);
    // Element 3 is active in the geometry but not in the stored law. The stored flag wins, and its
    // delay of 203 is written as 0.
    EXPECT_EQ(delays.at(0).receive.delays, (QVector<qint32>{200, 201, 202, 0}));
    EXPECT_FALSE(delays.at(0).receive.active.at(3));
    EXPECT_EQ(delays.at(0).transmit.exitTime, 0.0);

    // The same computer writes the same table again, so the nearest element's delay must replace
    // the shifts 7 and 9.
    ASSERT_EQ(computer.copyStoredLawsWithReference({stored}).code, FocalLawStatus::Success);
    EXPECT_EQ(delays.at(0).transmit.referenceDelay, 101);
    EXPECT_EQ(delays.at(0).receive.referenceDelay, 201);
    EXPECT_NEAR(delays.at(0).receive.exitTime, 5.0 / kWedgeVelocity * FocalLawComputer::kTimeScale, 1e-9);
}

TEST(FocalLawComputer, theFlagCopyTakesOnlyTheActiveFlags)
{
    LawSide side = focusedSide(3, Point3D(1, 0, 10));
    side.elements[1].active = 0;
    LawDelayTable delays;
    FocalLawComputer computer(lawsOf(side, side), delays, partOnly());
    ASSERT_EQ(computer.copyElementFlags().code, FocalLawStatus::Success);
    EXPECT_EQ(delays.at(0).transmit.active, (QVector<bool>{true, false, true}));
    // The delays are sized to the elements but stay 0, for active elements too.
    EXPECT_EQ(delays.at(0).receive.delays, (QVector<qint32>{0, 0, 0}));
}

// Each row spoils one input; the step is refused and the delays written
// before stay as they were.
struct RefusedDelays
{
    const char *what;
    // A plain function pointer, so the lambdas in the rows can capture nothing. Each works on the
    // inputs built afresh for its own test.
    void (*spoil)(LawSide &side, FocalLawDelaySettings &settings, LawTimingTables &stored);
    bool copiesStored;
    // Expected in the status value; the status code is ComputationThrew for every row.
    FocalLawStatus::Refusal refusal;
};

class FocalLawComputerRefusals : public ::testing::TestWithParam<RefusedDelays>
{
};

TEST_P(FocalLawComputerRefusals, writeNoDelay)
{
    const RefusedDelays &row = GetParam();
    LawSide side = focusedSide(4, Point3D(1.5, 0, 30));
    FocalLawDelaySettings settings = partOnly();
    LawTimingTable law;
    // Four timings match the four elements, so the stored law fits the geometry until a row spoils
    // it.
    law.transmit = QVector<ElementTiming>(4, {5, true});
    law.receive = law.transmit;
    LawTimingTables stored{law};
    row.spoil(side, settings, stored);

    // The marker 42 and the empty delay vectors reveal any write made before the refusal.
    LawDelays before;
    before.receive.referenceDelay = 42;
    LawDelayTable delays{before};
    FocalLawComputer computer(lawsOf(side, side), delays, settings);
    const FocalLawStatus status =
        row.copiesStored ? computer.copyStoredLawsWithReference(stored) : computer.computeLaws();
    EXPECT_EQ(status.code, FocalLawStatus::ComputationThrew) << row.what;
    EXPECT_EQ(status.value, row.refusal) << row.what;
    ASSERT_EQ(delays.size(), 1) << row.what;
    EXPECT_EQ(delays.at(0).receive.referenceDelay, 42) << row.what;
    EXPECT_TRUE(delays.at(0).receive.delays.isEmpty()) << row.what;
    // The plain copy must refuse the same mismatched tables, again without touching the marker.
    if (row.copiesStored) {
        EXPECT_EQ(computer.copyStoredLaws(stored).code, FocalLawStatus::ComputationThrew) << row.what;
        EXPECT_EQ(delays.at(0).receive.referenceDelay, 42) << row.what;
    }
}

// Rows with copiesStored false go through computeLaws, the others through both copies. A path of
// 1e12 over 5.9 is still finite, so it is refused for its range and not as NonFiniteGeometry.
INSTANTIATE_TEST_SUITE_P(
    FocalLawComputer, FocalLawComputerRefusals,
    ::testing::Values(
        RefusedDelays{"a path that is not a number",
                      [](LawSide &side, FocalLawDelaySettings &, LawTimingTables &) {
                          // Comparisons with NaN are false, so a search for the longest path could
                          // pass over this element unnoticed.
                          side.elements[1].pathLength = std::nan("");
                      },
                      false, FocalLawStatus::NonFiniteGeometry},
        RefusedDelays{"an infinite path",
                      [](LawSide &side, FocalLawDelaySettings &, LawTimingTables &) {
                          side.elements[0].pathLength = std::numeric_limits<double>::infinity();
                      },
                      false, FocalLawStatus::NonFiniteGeometry},
        RefusedDelays{"a part velocity of zero",
                      [](LawSide &, FocalLawDelaySettings &settings, LawTimingTables &) { settings.partVelocity = 0; },
                      false, FocalLawStatus::NonFiniteGeometry},
        RefusedDelays{
            "a delay beyond the int range",
            [](LawSide &side, FocalLawDelaySettings &, LawTimingTables &) { side.elements[3].pathLength = 1e12; },
            false, FocalLawStatus::DelayOutOfRange},
        RefusedDelays{"a side path beyond the int range",
                      [](LawSide &side, FocalLawDelaySettings &, LawTimingTables &) { side.pathLength = -1e12; }, false,
                      FocalLawStatus::DelayOutOfRange},
        RefusedDelays{"stored laws fewer than the laws",
                      [](LawSide &, FocalLawDelaySettings &, LawTimingTables &stored) { stored.clear(); }, true,
                      FocalLawStatus::StoredLawsMismatch},
        RefusedDelays{
            "a stored law with fewer transmit elements",
            [](LawSide &, FocalLawDelaySettings &, LawTimingTables &stored) { stored[0].transmit.removeLast(); }, true,
            FocalLawStatus::StoredLawsMismatch},
        RefusedDelays{"a stored law with fewer receive elements",
                      [](LawSide &, FocalLawDelaySettings &, LawTimingTables &stored) { stored[0].receive.clear(); },
                      true, FocalLawStatus::StoredLawsMismatch}));

} // namespace
