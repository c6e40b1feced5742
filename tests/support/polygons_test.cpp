/*
 * Checks the functions that work on point lists: convex hull, area, bounding rectangle and the
 * splitting of a sequence into closed loops. Hulls, areas and loops share one convention: a closed
 * polygon repeats its first point at the end. The hull is written to an output argument, while the
 * other functions return their result.
 */
#include "support/extentrect.h"
#include "support/polygons.h"

#include <gtest/gtest.h>

#include <QVector>

#include <vector>

namespace {

using Points = QVector<Point2D>;

} // namespace

TEST(ConvexHull, dropsInnerAndCollinearPointsAndClosesCounterClockwise)
{
    // Four corners, one of them twice, plus the inner (1, 1) and (1, 0) on the bottom edge. The
    // hull starts at (0, 0), though that point stands sixth in the input.
    const Points input{{2, 2}, {0, 2}, {1, 1}, {2, 0}, {1, 0}, {0, 0}, {2, 0}};
    Points hull;
    convexHull(input, hull);
    EXPECT_EQ(hull, (Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}));
    EXPECT_EQ(polygonArea(hull), 4.0);
    EXPECT_EQ(signedPolygonArea(hull), 4.0);
    EXPECT_EQ(input.size(), 7) << "the caller's list is untouched";
    EXPECT_EQ(input.first(), Point2D(2, 2));
}

TEST(ConvexHull, ofFewPointsIsThePointsThemselves)
{
    // Starts with a stale point, so the call with no input must clear the output and not append to
    // it.
    Points hull{{9, 9}};
    convexHull({}, hull);
    EXPECT_TRUE(hull.isEmpty());
    convexHull({{1, 2}}, hull);
    EXPECT_EQ(hull, (Points{{1, 2}}));
    convexHull({{3, 0}, {1, 2}}, hull);
    // Two points come out sorted by x and still closed, as a flat polygon that runs there and
    // back.
    EXPECT_EQ(hull, (Points{{1, 2}, {3, 0}, {1, 2}}));
}

TEST(PolygonArea, isSignedByTheDirectionOfTravel)
{
    const Points clockwise{{0, 0}, {0, 3}, {2, 3}, {2, 0}, {0, 0}};
    // Up, right, down and back is clockwise with y upwards, hence minus 2 * 3.
    EXPECT_EQ(signedPolygonArea(clockwise), -6.0);
    EXPECT_EQ(polygonArea(clockwise), 6.0);
    EXPECT_EQ(polygonArea(Points{{1, 1}}), 0.0);
}

TEST(PolygonBoundingRect, growsFromTheFirstPoint)
{
    // x runs from -1 to 3 and y from 2 to 7, so the size is 4 by 5.
    const ExtentRect extent = polygonBoundingRect({{1, 5}, {3, 2}, {-1, 4}, {2, 7}});
    EXPECT_TRUE(extent.isValid());
    EXPECT_EQ(extent.x, -1.0);
    EXPECT_EQ(extent.y, 2.0);
    EXPECT_EQ(extent.width, 4.0);
    EXPECT_EQ(extent.height, 5.0);

    // A single point has size zero and is still valid; only a negative size, as for no points,
    // marks the extent as invalid.
    const ExtentRect single = polygonBoundingRect({{1, 5}});
    EXPECT_TRUE(single.isValid());
    EXPECT_EQ(single.width, 0.0);
    EXPECT_EQ(single.height, 0.0);
}

TEST(PolygonBoundingRect, ofNoPointsIsEmptyAtTheOrigin)
{
    const ExtentRect extent = polygonBoundingRect({});
    EXPECT_FALSE(extent.isValid());
    EXPECT_EQ(extent.x, 0.0);
    EXPECT_EQ(extent.y, 0.0);
    EXPECT_LT(extent.width, 0.0);
    EXPECT_LT(extent.height, 0.0);
}

TEST(SplitClosedLoops, cutsTheSequenceWhereItReturnsToALoopStart)
{
    // The last point misses the start by 1e-7 and still closes the loop, so points are matched
    // with a tolerance. The loop keeps the point as given.
    const Points triangle{{0, 0}, {1, 0}, {0, 1}, {0, 1e-7}};
    // Only one loop is complete yet: a return to its start begins a new loop.
    const Points again{{0, 0}, {3, 0}, {0, 0}};
    // In the input a (0, 1e-7) stands between (9, 9) and the second (8, 8). It counts as a return
    // to (0, 0), so it is missing here.
    const Points third{{8, 8}, {9, 9}, {8, 8}};
    // Now the returns to (0, 0) are skipped; the open end is dropped.
    const Points input = triangle + again + Points{{0, 0}, {8, 8}, {9, 9}, {0, 1e-7}, {8, 8}, {5, 5}, {6, 6}};
    const std::vector<Points> loops = splitClosedLoops(input);
    ASSERT_EQ(loops.size(), 3u);
    EXPECT_EQ(loops[0], triangle);
    EXPECT_EQ(loops[1], again);
    EXPECT_EQ(loops[2], third);
    EXPECT_TRUE(splitClosedLoops({{1, 1}}).empty());
}
