// The lookups of a DGS diagram on a small hand-made one: keys and curves by
// position, fractional key and point indexes, curve minima, the gains
// between curves and points, and the resampling and blending of curves.
#include "config/processing/dgsdiagramcontext.h"

#include "config/processing/dgsconstants.h"

#include "common/loggederrors.h"

#include <gtest/gtest.h>

namespace dgsdiagramcontexttest {

DoubleListValue curveOf(double key, const QVector<Point2D> &points)
{
    DoubleListValue curve(key);
    curve.appendPoints(points);
    return curve;
}

// Keys 0 to 3. Curves 0 to 2 rise by 6 from one distance to the next and
// lie 10 apart; curve 3 dips to 28 and rises by more than the threshold at
// distance 40, so that its minimum walk stops before the 20 at 50.
DgsDiagram smallDiagram()
{
    DgsDiagram diagram;
    for (int i = 0; i < 3; ++i)
        diagram.insert(i, curveOf(i, {Point2D(10, 10.0 * i), Point2D(20, 10.0 * i + 6), Point2D(40, 10.0 * i + 12)}));
    diagram.insert(3.0,
                   curveOf(3.0, {Point2D(10, 30), Point2D(20, 28), Point2D(30, 29), Point2D(40, 35), Point2D(50, 20)}));
    return diagram;
}

class DgsDiagramContextTest : public testing::Test
{
protected:
    DgsDiagramContext context{nullptr, smallDiagram()};
};

TEST_F(DgsDiagramContextTest, findsKeysByTheirFractionalIndex)
{
    const struct
    {
        double size;
        double index;
    } cases[] = {
        {dgs::kBackWallMarker, 0.0}, // the back wall is curve 0
        {0.5, 1.0},                  // between key 0 and key 1: the search starts at key 1
        {1.0, 1.0},
        {1.5, 1.5},
        {2.75, 2.75},
        {3.0, 3.0},
        {5.0, 0.0}, // above every key
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(context.keyIndexOf(c.size), c.index) << c.size;
    EXPECT_EQ(context.lastKeyIndex(), 3);
    EXPECT_TRUE(context.isAtOrBeyondLastKey(3.0));
    EXPECT_FALSE(context.isAtOrBeyondLastKey(2.5));
}

TEST_F(DgsDiagramContextTest, searchesKeysFromTheTopAndFromTheBottom)
{
    const struct
    {
        double x;
        int top;
        int bottom;
    } cases[] = {{-1.0, 1, 0}, {0.5, 1, 1}, {1.5, 1, 1}, {2.0, 2, 1}, {2.5, 2, 2}, {3.0, 4, 2}, {9.0, 4, 3}};
    for (const auto &c : cases) {
        EXPECT_EQ(context.keyIndexFromTop(c.x), c.top) << c.x;
        EXPECT_EQ(context.keyIndexFromBottom(c.x), c.bottom) << c.x;
    }
}

TEST_F(DgsDiagramContextTest, readsGainsAlongAndAcrossCurves)
{
    // A distance beyond a curve's last point has point index 0: the first
    // point's gain.
    EXPECT_DOUBLE_EQ(context.pointIndexOf(0, 50.0), 0.0);
    EXPECT_DOUBLE_EQ(context.gainOnCurve(0, 50.0), 0.0);
    EXPECT_DOUBLE_EQ(context.pointIndexOf(0, 15.0), 0.5);
    EXPECT_DOUBLE_EQ(context.gainOnCurve(1, 15.0), 13.0);
    EXPECT_DOUBLE_EQ(context.gainOnCurve(1, 40.0), 22.0);
    // The back-wall marker reads curve 0.
    EXPECT_DOUBLE_EQ(context.gainAt(dgs::kBackWallMarker, 20.0), 6.0);
    EXPECT_DOUBLE_EQ(context.gainAt(1.5, 15.0), 18.0);
    EXPECT_DOUBLE_EQ(context.valueAtPointIndex(2, 0.5), 23.0);
    // The last curve does not interpolate between its points.
    EXPECT_DOUBLE_EQ(context.valueAtPointIndex(3, 0.5), 30.0);
    EXPECT_DOUBLE_EQ(context.valueAtPointIndex(3, 1.75), 28.0);
    // Points past the end are the last one; an empty curve has the default.
    EXPECT_EQ(context.point(1, 9), Point2D(40, 22));
    EXPECT_EQ(context.point(7, 0), Point2D(0, 0));
    EXPECT_EQ(context.lastPointIndex(7), 0);
}

TEST_F(DgsDiagramContextTest, walksToACurvesMinimumUntilItRisesPastTheThreshold)
{
    EXPECT_DOUBLE_EQ(context.curveMinimum(1), 10.0);
    EXPECT_DOUBLE_EQ(context.curveMinimum(3), 28.0);
    EXPECT_DOUBLE_EQ(context.curveMinimum(7), 0.0);
    EXPECT_DOUBLE_EQ(context.minimumAt(1.5), 15.0);
    EXPECT_DOUBLE_EQ(context.minimumAt(3.0), 28.0);
}

TEST_F(DgsDiagramContextTest, resamplesAndBlendsCurves)
{
    const DoubleListValue a = curveOf(0, {Point2D(10, 0), Point2D(40, 30)});
    const DoubleListValue b = curveOf(1, {Point2D(20, 5), Point2D(30, 5), Point2D(50, 5)});
    EXPECT_EQ(DgsDiagramContext::resampleOnto(a, b).points(),
              (QVector<Point2D>{Point2D(20, 10), Point2D(30, 20), Point2D(40, 30)}));
    EXPECT_TRUE(DgsDiagramContext::resampleOnto(a, DoubleListValue()).isEmpty());
    EXPECT_EQ(context.curveAtFraction(1.5).points(),
              (QVector<Point2D>{Point2D(10, 15), Point2D(20, 21), Point2D(40, 27)}));
    EXPECT_EQ(context.curveAtFraction(0.5).points(), context.curve(0).points());
    EXPECT_EQ(context.curveAtFraction(3.0).points(), context.curve(3).points());
}

TEST(DgsDiagramInterpolation, givesTheFirstOrdinateAndLogsBetweenEqualAbscissae)
{
    EXPECT_DOUBLE_EQ(DgsDiagramContext::interpolateLinear(0.0, 2.0, 1.0, 5.0, 1.5), 4.0);
    EXPECT_DOUBLE_EQ(DgsDiagramContext::interpolateLinear(1.0, 1.0, 5.0, 7.0, 3.0), 5.0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("DGS diagram")));
}

} // namespace dgsdiagramcontexttest
