// A result forwards to its curve; a derived result takes its neighbours'
// blend at the factor of its place between them.

#include "config/processing/processingresult.h"

#include "config/processing/curve.h"

#include "processingscan.h"

namespace {

using ProcessingResultTest = ProcessingScanTest;

// No cache or node stands behind these results, so a test links the neighbours and calls
// interpolate() by hand. The derived flag is only the starting state.
QSharedPointer<ProcessingResult> resultAt(const QSharedPointer<SampleAxis> &axis, int beam,
                                          const CurvePointList &points, bool derived)
{
    auto curve = QSharedPointer<Curve>::create(beam, axis, nullptr);
    curve->setPoints(points);
    return QSharedPointer<ProcessingResult>::create(curve, derived);
}

TEST_F(ProcessingResultTest, aDerivedResultBlendsItsNeighboursAtItsPlace)
{
    const auto lower = resultAt(axis, 2, {{0.0, 0, 10.0}}, false);
    const auto upper = resultAt(axis, 7, {{0.0, 0, 60.0}}, false);
    const auto derived = resultAt(axis, 3, {}, false);
    // Linking a neighbour is what makes the result derived; it was created as a real one.
    derived->setNeighbour(lower, ProcessingResult::Lower);
    EXPECT_TRUE(derived->isDerived());
    EXPECT_EQ(derived->factor(), 0.0);
    derived->setNeighbour(upper, ProcessingResult::Upper);
    // Beam 3 between beams 2 and 7 gives (3 - 2) / (7 - 2) = 0.2, and the blend below is 10 + 0.2
    // * 50 = 20.
    EXPECT_DOUBLE_EQ(derived->factor(), 0.2);
    derived->interpolate();
    EXPECT_DOUBLE_EQ(derived->curvePoints().first().value, 20.0);
    // With one side gone, the blend is the other side's value unchanged, here 60.
    derived->setNeighbour(QSharedPointer<ProcessingResult>(), ProcessingResult::Lower);
    derived->interpolate();
    EXPECT_DOUBLE_EQ(derived->curvePoints().first().value, 60.0);
    derived->makeReal();
    EXPECT_FALSE(derived->isDerived());
    EXPECT_FALSE(derived->neighbour(ProcessingResult::Upper));
    // A real result is not blended.
    derived->setId(4);
    derived->interpolate();
    EXPECT_EQ(derived->id(), 4);
    EXPECT_DOUBLE_EQ(derived->curvePoints().first().value, 60.0);
}

TEST_F(ProcessingResultTest, aFlatSegmentCarriesTheLastValueOverTheAxis)
{
    const auto result = resultAt(axis, 0, {{1.0, 1, 5.0}, {9.0, 9, 7.0}}, false);
    // The second index is the sample count less one, and a curve without points counts as 0: with
    // 3 samples the ends below are indexes 0 and 2.
    EXPECT_EQ(result->flatSegment(0.0, 100.0, 101), (CurvePointList{{0.0, 0, 7.0}, {100.0, 100, 7.0}}));
    const auto empty = resultAt(axis, 0, {}, false);
    EXPECT_EQ(empty->flatSegment(2.0, 4.0, 3), (CurvePointList{{2.0, 0, 0.0}, {4.0, 2, 0.0}}));
    EXPECT_EQ(result->curveSize(), 2);
    EXPECT_EQ(result->polylineUpTo(5), result->curvePoints());
}

TEST_F(ProcessingResultTest, theNodesOfTheSamplesAndOfAPositionRangeAreTheCurvesOwn)
{
    const CurvePointList points = {{-2.0, -2, 1.0}, {3.0, 3, 2.0}, {8.0, 8, 3.0}, {12.0, 12, 4.0}};
    const auto result = resultAt(axis, 0, points, false);
    // A node is included when its index is below the sample count: 8 leaves out the point at index
    // 8, 0 still takes the one at -2, and -3 takes none.
    const struct
    {
        int sampleCount;
        CurvePointList nodes;
    } counts[] = {{0, {points[0]}}, {8, {points[0], points[1]}}, {13, points}, {-3, {}}};
    for (const auto &c : counts)
        EXPECT_EQ(result->curvePoint(c.sampleCount), c.nodes) << "samples " << c.sampleCount;
    // Both ends are included, and a reversed range means the same as the ordered one. No points
    // are made up at the edges, so 4 to 7 gives an empty list.
    const struct
    {
        double start;
        double end;
        CurvePointList nodes;
    } ranges[] = {
        {3.0, 8.0, {points[1], points[2]}}, {8.0, 3.0, {points[1], points[2]}}, {-5.0, 20.0, points}, {4.0, 7.0, {}}};
    for (const auto &c : ranges)
        EXPECT_EQ(result->pointsInRange(c.start, c.end), c.nodes) << c.start << " to " << c.end;
}

} // namespace
