// The TFM box: grid counts on rounded values, the order of its point lists,
// the columns of the symmetric grid, and the tolerant comparison.

#include "config/tfm/tfmbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// Reduces each point to its (row, column) pair and keeps the list order, so that a whole sequence
// can be compared with a literal one in a single expectation.
std::vector<Cell> cellsOf(const QVector<TfmGridPoint> &points)
{
    std::vector<Cell> cells;
    for (const TfmGridPoint &point : points)
        cells.emplace_back(point.row, point.column);
    return cells;
}

TEST(TfmBoxTest, theGridCountCoversTheRangeFromItsStartToBeforeItsEnd)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double from, to, step;
        int count;
    };
    // Bounds and step are rounded to two decimals before dividing, and a part step at the end
    // counts as a whole one: 0 to 10.2 by 0.5 is 1020 / 50 = 20.4, so 21 points, and 0 to 10 by
    // 0.3 is 1000 / 30, so 34. An empty, reversed or NaN range counts 0.
    const Case cases[] = {
        {0.0, 10.0, 0.5, 20}, {0.0, 10.2, 0.5, 21}, {0.1, 0.3, 0.1, 2}, {0.0, 10.0, 0.3, 34}, {5.0, 5.0, 0.5, 0},
        {6.0, 5.0, 0.5, 0},   {nan, 5.0, 0.5, 0},   {0.0, nan, 0.5, 0}, {-3.0, 3.0, 1.0, 6},  {0.0, 1.0, 0.004999, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " by " << c.step);
        // A count of 0 stands for two outcomes in the table. Comparisons with NaN are false, so
        // equal, reversed and NaN bounds fail the second test and are expected to return 0; the
        // row with step 0.004999 passes it and must throw.
        if (c.count == 0 && c.from < c.to) {
            EXPECT_THROW(gridPointCount(c.from, c.to, c.step, 2), std::runtime_error)
                << "a step that rounds to nothing";
            continue;
        }
        EXPECT_EQ(gridPointCount(c.from, c.to, c.step, 2), c.count);
    }
}

TEST(TfmBoxTest, valuesThatCannotBeScaledAreRefused)
{
    EXPECT_THROW(gridPointCount(0.0, 1e300, 1.0, 2), std::runtime_error);
    EXPECT_THROW(gridPointCount(0.0, 1.0, std::numeric_limits<double>::infinity(), 2), std::runtime_error);
    // 3e7 / 0.01 is 3e9 points, more than the 2147483647 an int can hold, although each value can
    // be scaled by itself.
    EXPECT_THROW(gridPointCount(0.0, 3e7, 1e-2, 2), std::runtime_error) << "a count beyond the int range";
}

TEST(TfmBoxTest, theBoxCountsItsColumnsAndRowsAndPlacesItsPoints)
{
    const TfmBox box(-2.0, 1.0, 4.0, 6.0, 1.0, 0.5);
    EXPECT_EQ(box.columnCount(), 3);
    EXPECT_EQ(box.rowCount(), 4);
    EXPECT_EQ(box.pixelCount(), 12);
    // The row comes first in the arguments but the position is (x, z): row 2, column 1 gives x =
    // -2 + 1 * 1.0 and z = 4 + 2 * 0.5.
    EXPECT_EQ(box.pointPosition(2, 1), QPointF(-1.0, 5.0));
    EXPECT_EQ(box.centre(), QPointF(-0.5, 5.0));
    EXPECT_EQ(box.rect(), QRectF(-2.0, 4.0, 3.0, 2.0));
    const TfmGridPoint point = box.gridPoint(3, 2);
    EXPECT_EQ(point.position, QPointF(0.0, 5.5));
    EXPECT_EQ(point.rowCount, 4);
    const TfmBox moved = box.shiftedAlongX(2.5);
    EXPECT_EQ(moved.xMin(), 0.5);
    EXPECT_EQ(moved.xMax(), 3.5);
    EXPECT_EQ(moved.zMin(), box.zMin());
}

// A step with a third decimal is counted at two decimals; its points lie on
// the step so counted, so that the grid spans the box it was counted for.
TEST(TfmBoxTest, thePointsLieOnTheCountedStepSoTheLastIsWithinAStepOfTheEnd)
{
    struct Case
    {
        double from, to, step;
        double gridStep;
        int count;
    };
    // 0.014 counts as 0.01, so a width of 3 has 300 points; 0.333 counts as 0.33, and 1000 / 33 =
    // 30.3 is rounded up to 31.
    const Case cases[] = {
        {4.0, 7.0, 0.005, 0.01, 300}, {4.0, 7.0, 0.1, 0.1, 30},  {-1.5, 1.5, 0.014, 0.01, 300},
        {0.0, 10.0, 0.333, 0.33, 31}, {0.0, 10.0, 0.5, 0.5, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " by " << c.step);
        const TfmBox box(c.from, c.to, c.from, c.to, c.step, c.step);
        EXPECT_DOUBLE_EQ(box.xGridStep(), c.gridStep);
        EXPECT_DOUBLE_EQ(box.zGridStep(), c.gridStep);
        ASSERT_EQ(box.rowCount(), c.count);
        ASSERT_EQ(box.columnCount(), c.count);
        // For the step 0.333 the last point is 30 * 0.33 = 9.9: short of the end at 10, yet less
        // than one counted step away from it.
        const QPointF last = box.pointPosition(c.count - 1, c.count - 1);
        for (double end : {last.x(), last.y()}) {
            EXPECT_LT(end, c.to);
            EXPECT_GE(end, c.to - c.gridStep - 1e-9);
        }
        EXPECT_DOUBLE_EQ(box.allPoints().last().position.y(), last.y());
        // The centre is that of the counted grid, not of the given bounds: 31 * 0.33 / 2 = 5.115
        // where the bounds alone would give 5.
        EXPECT_DOUBLE_EQ(box.centre().y(), c.from + c.count * c.gridStep / 2.0);
    }
}

TEST(TfmBoxTest, aStepThatRoundsToNothingHasNoSymmetricGrid)
{
    EXPECT_THROW(TfmBox(-1.0, 1.0, 0.0, 1.0, 0.004, 0.1).symmetricColumnCount(), std::runtime_error);
    EXPECT_THROW(TfmBox(-1.0, 1.0, 0.0, 1.0, 0.0, 0.1).symmetricColumnCount(), std::runtime_error);
    // 0.005 is the smallest of these steps that survives the rounding: it becomes 0.01, which
    // gives 100 columns on each side of zero.
    EXPECT_EQ(TfmBox(-1.0, 1.0, 0.0, 1.0, 0.005, 0.1).symmetricColumnCount(), 200);
}

TEST(TfmBoxTest, thePointListsRunInTheirOrder)
{
    const TfmBox box(0.0, 3.0, 0.0, 4.0, 1.0, 1.0);
    const std::vector<Cell> corners{{0, 0}, {0, 2}, {3, 0}, {3, 2}};
    EXPECT_EQ(cellsOf(box.cornerPoints()), corners);
    // The first and last row come first, column by column, then the two end columns of the rows
    // between. A corner is therefore listed once: 2 * 3 + 2 * 2 = 10 points.
    const std::vector<Cell> outline{{0, 0}, {3, 0}, {0, 1}, {3, 1}, {0, 2}, {3, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}};
    EXPECT_EQ(cellsOf(box.outline()), outline);
    const std::vector<Cell> all{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1},
                                {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
    EXPECT_EQ(cellsOf(box.allPoints()), all);
    // The row runs fastest, so index 5 in a grid of four rows is column 1, row 1.
    EXPECT_EQ(box.allPoints().at(5).position, QPointF(1.0, 1.0));

    const TfmBox single(0.0, 1.0, 0.0, 1.0, 1.0, 1.0);
    EXPECT_EQ(cellsOf(single.cornerPoints()), (std::vector<Cell>(4, {0, 0}))) << "a 1 x 1 grid";
    const TfmBox oneRow(0.0, 2.0, 0.0, 1.0, 1.0, 1.0);
    EXPECT_EQ(cellsOf(oneRow.outline()), (std::vector<Cell>{{0, 0}, {0, 0}, {0, 1}, {0, 1}}))
        << "with a single row every point is listed twice";
}

TEST(TfmBoxTest, theSymmetricGridReachesTheBoundOfLargerMagnitude)
{
    struct Case
    {
        double xMin, xMax;
        int count, first, last, span;
    };
    // The larger bound is mirrored about zero: -20 to 10 becomes -20 to 20 with 40 columns, of
    // which the box covers 0 to 29. For -10 to 20 the box starts ten columns in, at 10, and ends
    // at 39. The span counts both ends.
    const Case cases[] = {
        {-20.0, 10.0, 40, 0, 29, 30},
        {-10.0, 20.0, 40, 10, 39, 30},
        {-10.0, 10.0, 20, 0, 19, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.xMin << " to " << c.xMax);
        const TfmBox box(c.xMin, c.xMax, 0.0, 1.0, 1.0, 1.0);
        EXPECT_EQ(box.symmetricColumnCount(), c.count);
        EXPECT_EQ(box.firstSymmetricColumn(), c.first);
        EXPECT_EQ(box.lastSymmetricColumn(), c.last);
        EXPECT_EQ(box.symmetricColumnSpan(), c.span);
    }
}

TEST(TfmBoxTest, boxesAreEqualWithinTheToleranceInEveryValue)
{
    const TfmBox box(0.0, 10.0, 1.0, 5.0, 0.5, 0.25);
    const double near = TfmBox::tolerance / 2.0;
    const double far = TfmBox::tolerance * 10.0;
    EXPECT_EQ(box, TfmBox(near, 10.0, 1.0, 5.0, 0.5, 0.25));
    // Each entry moves one of the six values, so a value left out of the comparison makes exactly
    // its own entry fail.
    const TfmBox differing[] = {
        TfmBox(far, 10.0, 1.0, 5.0, 0.5, 0.25),       TfmBox(0.0, 10.0 + far, 1.0, 5.0, 0.5, 0.25),
        TfmBox(0.0, 10.0, 1.0 + far, 5.0, 0.5, 0.25), TfmBox(0.0, 10.0, 1.0, 5.0 + far, 0.5, 0.25),
        TfmBox(0.0, 10.0, 1.0, 5.0, 0.5 + far, 0.25), TfmBox(0.0, 10.0, 1.0, 5.0, 0.5, 0.25 + far),
    };
    for (const TfmBox &other : differing)
        EXPECT_NE(box, other);
}

} // namespace
