// The grid search's cell of least time kept off the table's edges, and the
// polar angles unwrapped across the seam.

#include "compute/laws/cylindergridsearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kGridPi = 3.14159265358979323846;

TEST(CylinderGridSearch, theCellOfLeastTimeStaysOffTheTableEdges)
{
    // In a 5 by 5 table the result is kept within 1 to 3, row and column separately: (4, 2)
    // becomes (3, 2), with the column untouched. The caller thus has a neighbour on every side of
    // the cell.
    const struct
    {
        const char *what;
        int row, column;
        int expectedRow, expectedColumn;
    } cases[] = {{"first cell", 0, 0, 1, 1}, {"last cell", 4, 4, 3, 3}, {"first column", 2, 0, 2, 1},
                 {"last row", 4, 2, 3, 2},   {"inside", 1, 3, 1, 3},    {"first row, last column", 0, 4, 1, 3}};
    for (const auto &c : cases) {
        Eigen::MatrixXd table = Eigen::MatrixXd::Constant(5, 5, 10.0);
        table(c.row, c.column) = 1.0;
        const GridCell cell = minimumCell(table);
        EXPECT_EQ(cell.row, c.expectedRow) << c.what;
        EXPECT_EQ(cell.column, c.expectedColumn) << c.what;
    }
}

TEST(CylinderGridSearch, theFirstOfEqualMinimaInRowOrderWins)
{
    Eigen::MatrixXd table = Eigen::MatrixXd::Constant(5, 5, 10.0);
    // Eigen stores this matrix by columns, so a scan in storage order would meet (3, 1) first. The
    // expected (2, 2) holds the scan to rows first, then columns.
    table(3, 1) = 1.0;
    table(2, 3) = 1.0;
    table(2, 2) = 1.0;
    const GridCell cell = minimumCell(table);
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(cell.column, 2);
}

TEST(CylinderGridSearch, timesThatAreNotNumbersLeaveTheSearchInsideTheTable)
{
    // A comparison with NaN is false, so no cell ever counts as smaller. The result is the same as
    // for a minimum in the first cell, moved off the edge to (1, 1).
    const GridCell cell = minimumCell(Eigen::MatrixXd::Constant(5, 5, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(cell.row, 1);
    EXPECT_EQ(cell.column, 1);
}

TEST(CylinderGridSearch, unwrappingRaisesTheSmallerAngleByAWholeTurn)
{
    // 3.1 and -3.1 are 6.2 apart; raising the second to about 3.183 leaves 0.083. Either argument
    // may be the one that is raised.
    const struct
    {
        double a, b;
        double expectedA, expectedB;
    } cases[] = {{3.1, -3.1, 3.1, 2 * kGridPi - 3.1}, {-3.0, 2.9, 2 * kGridPi - 3.0, 2.9}};
    for (const auto &c : cases) {
        double a = c.a;
        double b = c.b;
        unwrapAngles(a, b);
        EXPECT_DOUBLE_EQ(a, c.expectedA);
        EXPECT_DOUBLE_EQ(b, c.expectedB);
        // The same directions, now less than half a turn apart.
        EXPECT_NEAR(std::cos(a), std::cos(c.a), 1e-15);
        EXPECT_NEAR(std::sin(b), std::sin(c.b), 1e-15);
        EXPECT_LT(std::abs(a - b), kGridPi);
    }
}

} // namespace
