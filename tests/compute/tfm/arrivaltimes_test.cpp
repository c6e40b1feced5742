// The recording window of the transmitting elements: the unfolding of the
// paths' inner point, the earliest echo a bounded search finds on paths
// whose minimum is known, and the latest echo of a box's outline.

#include "compute/tfm/arrivalquery.h"
#include "compute/tfm/arrivaltimes.h"
#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/pathshape.h"
#include "compute/tfm/tfmdelaymodel.h"

#include "compute/tfm/delaytable.h"
#include "config/tfm/transmitreceivepairs.h"

#include "common/peakresidentgrowth.h"
#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <nlopt.hpp>

#include <cmath>
#include <stdexcept>

namespace {

TEST(PathShapeTest, theSidesUnfoldTheInnerPointByTheirLegs)
{
    // (u, v) = (1, 2) at a thickness of 5: straight (1, 2), once mirrored
    // (1, 8), twice (1, 12), thrice (1, 18).
    const struct
    {
        int legs;
        QPointF transmit;
        QPointF receive;
        double thickness;
    } cases[] = {
        {2, {1.0, 2.0}, {1.0, 2.0}, 0.0},  {3, {1.0, 8.0}, {1.0, 2.0}, 5.0},   {4, {1.0, 8.0}, {1.0, 8.0}, 5.0},
        {5, {1.0, 8.0}, {1.0, 12.0}, 5.0}, {6, {1.0, 12.0}, {1.0, 12.0}, 5.0}, {7, {1.0, 18.0}, {1.0, 12.0}, 5.0},
    };
    for (const auto &c : cases) {
        const auto shape = makePathShape(c.legs, 5.0);
        EXPECT_EQ(shape->transmitPoint(1.0, 2.0), c.transmit) << c.legs;
        EXPECT_EQ(shape->receivePoint(1.0, 2.0), c.receive) << c.legs;
        EXPECT_EQ(shape->thickness(), c.thickness) << c.legs;
    }
    for (int legs : {-1, 0, 1, 8})
        EXPECT_THROW(makePathShape(legs, 5.0), std::invalid_argument) << legs;
}

// A box from x 4 to 6 and z 2 to 10 whose nearest points lie 2 mm deep, a
// receiving aperture along the surface from 0 to 10.
const TfmBox kBox(4.0, 6.0, 2.0, 10.0, 1.0, 1.0);

TEST(ArrivalTimesTest, theSearchFindsTheShortestContactPath)
{
    // From (5, 0) straight down to (5, 2) and straight back: 0.8 µs at
    // 5 mm/µs. From (0, 0): to the corner (4, 2), back up to (4, 0).
    const ArrivalQuery query(PathLegs({5.0, 5.0}), {0.0, 0.0}, {10.0, 0.0}, kBox, 0.0);
    const struct
    {
        QPointF element;
        double time;
    } cases[] = {
        {{5.0, 0.0}, 0.8}, {{0.0, 0.0}, std::sqrt(20.0) / 5.0 + 0.4}, {{9.0, 0.0}, std::sqrt(13.0) / 5.0 + 0.4}};
    for (const auto &c : cases)
        EXPECT_NEAR(minimumTravelTime(query, c.element, false, kArrivalRelativeTolerance, nlopt::LN_COBYLA), c.time,
                    1e-4)
            << c.element.x();
}

TEST(ArrivalTimesTest, theSearchThroughAWedgeCrossesTheFaceOnBothSides)
{
    // 2 mm of wedge at 2.5 and 2 mm of part at 5, each way: 2.4 µs.
    const ArrivalQuery query(PathLegs({5.0, 5.0}, 2.5), {0.0, -2.0}, {10.0, -2.0}, 0.0, 10.0, kBox, 0.0);
    EXPECT_NEAR(minimumTravelTime(query, QPointF(5.0, -2.0), true, kArrivalRelativeTolerance, nlopt::LN_COBYLA), 2.4,
                1e-4);
}

TEST(ArrivalTimesTest, theSearchUnfoldsAReflectedPath)
{
    // Both ways to the back wall at 12 mm: the deepest row of the box
    // (10 mm) is 2 mm from it, so the shortest path is 2 x 14 mm at 7.
    const ArrivalQuery query(PathLegs({7.0, 7.0, 7.0, 7.0}), {0.0, 0.0}, {10.0, 0.0}, kBox, 12.0);
    EXPECT_NEAR(minimumTravelTime(query, QPointF(5.0, 0.0), false, kArrivalRelativeTolerance, nlopt::LN_COBYLA), 4.0,
                1e-4);
}

TEST(ArrivalTimesTest, theEarliestSamplesAreTruncatedPerElementAndTheSmallestOverTheModes)
{
    const TfmElementSet elements = tfm_test::fullSet({{5.0, 0.0}, {0.0, 0.0}});
    // 11 samples per µs: 0.8 µs is 8.8 samples, 1.294 µs is 14.2.
    const ArrivalQuery longitudinal(PathLegs({5.0, 5.0}), {0.0, 0.0}, {10.0, 0.0}, kBox, 0.0, &elements, 11.0);
    EXPECT_EQ(earliestArrivalSamples(longitudinal, false), QVector<int>({8, 14}));
    // Twice as slow: 17.6 and 28.48 samples.
    const ArrivalQuery shear(PathLegs({2.5, 2.5}), {0.0, 0.0}, {10.0, 0.0}, kBox, 0.0, &elements, 11.0);
    EXPECT_EQ(earliestArrivalSamples(shear, false), QVector<int>({17, 28}));
    EXPECT_EQ(earliestArrivalOverQueries({shear, longitudinal}, false), QVector<int>({8, 14}));
    EXPECT_THROW(earliestArrivalOverQueries({}, false), std::invalid_argument);
}

TEST(ArrivalTimesTest, aCopiedQueryKeepsItsOwnShape)
{
    const ArrivalQuery original(PathLegs({7.0, 7.0, 7.0}), {0.0, 0.0}, {10.0, 0.0}, kBox, 12.0);
    ArrivalQuery copy(PathLegs({5.0, 5.0}), {0.0, 0.0}, {1.0, 0.0}, kBox, 0.0);
    copy = original;
    EXPECT_NE(copy.shape.get(), original.shape.get());
    EXPECT_EQ(copy.shape->thickness(), 12.0);
    EXPECT_EQ(copy.shape->transmitPoint(1.0, 2.0), QPointF(1.0, 22.0));
    EXPECT_EQ(copy.surfaceMax, 10.0);
}

TEST(ArrivalTimesTest, theLatestSampleOfAGroupIsItsLargestDelayOverTheOutline)
{
    // Grid points x 0, 5 and z 0, 5; elements at 0 and 10, a third one
    // inactive. At 1 mm/µs and 2 samples per µs a delay is twice the two
    // distances. Transmitting from 0 the furthest pair echo is (0, 5) to
    // the element at 10: 2 x (5 + sqrt(125)) = 32.4; from 10 it is (0, 5)
    // back to itself: 4 x sqrt(125) = 44.7.
    TfmElementSet::ActiveSet active = tfm_test::allActive();
    active.reset(2);
    const TfmElementSet elements(tfm_test::elementsAt({{0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}}), active);
    const auto model = makeDelayModel(false, PathLegs({1.0, 1.0}), 0.0, 0.0, 0.0, 2.0, &elements);
    const TfmBox box(0.0, 10.0, 0.0, 10.0, 5.0, 5.0);
    EXPECT_EQ(latestArrivalSamples(GateQuery{box, &elements, model.get()}), QVector<int>({32, 44, 0}));
    // A slower mode's delays are larger and win.
    const auto slower = makeDelayModel(false, PathLegs({0.5, 1.0}), 0.0, 0.0, 0.0, 2.0, &elements);
    const QVector<GateQuery> both = {GateQuery{box, &elements, model.get()}, GateQuery{box, &elements, slower.get()}};
    // From 0: (0, 5) out 5 mm at 0.5 and back sqrt(125) at 1 → 2 x 21.2;
    // from 10: (0, 5) out and back sqrt(125), 2 x 33.5.
    EXPECT_EQ(latestArrivalOverQueries(both), QVector<int>({42, 67, 0}));
    EXPECT_THROW(latestArrivalOverQueries({}), std::invalid_argument);
}

// A row of 32 elements 0.6 mm apart at the surface.
TfmElementSet arrayOf32()
{
    QVector<TfmElement> elements;
    for (int i = 0; i < 32; ++i)
        elements.append(TfmElement{QPointF(0.6 * i - 9.3, 0.0), QPointF(0.6 * i - 9.3, 0.0), i, i});
    return TfmElementSet(elements, tfm_test::allActive());
}

// The outline in blocks: an outline of several blocks has the latest echoes
// of its whole table.
TEST(ArrivalTimesTest, anOutlineOfManyBlocksHasTheLatestSamplesOfItsWholeTable)
{
    const TfmElementSet elements = arrayOf32();
    const auto model = makeDelayModel(false, PathLegs({5.9, 5.9}), 0.0, 0.0, 0.0, 50.0, &elements);
    // 200 columns and 6000 rows: an outline of three blocks and a bit.
    const TfmBox box(-10.0, 10.0, 5.0, 305.0, 0.1, 0.05);
    const QVector<TfmGridPoint> outline = box.outline();
    ASSERT_GT(outline.size(), 3 * kOutlinePointsAtOnce);
    const std::unique_ptr<DelayTable> whole = model->computeDelays(outline, nullptr, true);
    const TfmPairGroups groups = buildTransmitReceivePairs(elements);
    QVector<int> expected;
    Eigen::Index column = 0;
    for (const TfmPairGroup &group : groups) {
        expected.append(int(whole->middleCols(column, Eigen::Index(group.size())).maxCoeff()));
        column += Eigen::Index(group.size());
    }
    EXPECT_EQ(latestArrivalSamples(GateQuery{box, &elements, model.get()}), expected);
}

// The window of a deep box: its outline of 200 000 points would hold 400 MB
// of delays for 1024 pairs at once.
TEST(ArrivalTimesTest, theLatestSamplesOfADeepBoxTakeTheMemoryOfABlock)
{
    const TfmElementSet elements = arrayOf32();
    // 10 samples a microsecond keep a delay of 10 m of steel below the
    // largest delay.
    const auto model = makeDelayModel(false, PathLegs({5.9, 5.9}), 0.0, 0.0, 0.0, 10.0, &elements);
    const TfmBox box(-10.0, 10.0, 5.0, 5005.0, 0.1, 0.05);
    ASSERT_EQ(box.rowCount(), 100000);
    const PeakResidentGrowth growth;
    const QVector<int> latest = latestArrivalSamples(GateQuery{box, &elements, model.get()});
    EXPECT_LT(growth.kilobytes(), 64L * 1024);
    // The first element's latest echo: out to the bottom corner furthest
    // from it (9.9, 5004.95) and back to itself.
    ASSERT_EQ(latest.size(), 32);
    EXPECT_NEAR(latest.first(), 10.0 * 2.0 * std::hypot(9.9 + 9.3, 5004.95) / 5.9, 1.0);
}

} // namespace
