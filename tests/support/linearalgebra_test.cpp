/*
 * Checks matrixVectorProduct() and gramMatrix() on a small matrix that is not square, so that
 * swapped rows and columns show up.
 */
#include "support/linearalgebra.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(LinearAlgebraTest, productsMatchHandComputedValues)
{
    Eigen::MatrixXd m(2, 3);
    // Eigen's comma input fills row by row: 1 2 3, then 4 5 6.
    m << 1, 2, 3, 4, 5, 6;
    Eigen::VectorXd v(3);
    v << 1, 0, -1;
    const Eigen::VectorXd p = matrixVectorProduct(m, v);
    ASSERT_EQ(p.size(), 2);
    // 1 - 3 = -2, and in the second row 4 - 6 = -2.
    EXPECT_DOUBLE_EQ(p(0), -2);
    EXPECT_DOUBLE_EQ(p(1), -2);

    // The transposed matrix times itself, hence 3 by 3: 1 + 16 = 17, 3 + 24 = 27 on both sides of
    // the diagonal, 9 + 36 = 45.
    const Eigen::MatrixXd g = gramMatrix(m);
    ASSERT_EQ(g.rows(), 3);
    ASSERT_EQ(g.cols(), 3);
    EXPECT_DOUBLE_EQ(g(0, 0), 17);
    EXPECT_DOUBLE_EQ(g(0, 2), 27);
    EXPECT_DOUBLE_EQ(g(2, 0), 27);
    EXPECT_DOUBLE_EQ(g(2, 2), 45);
}

TEST(LinearAlgebraTest, mismatchedSizesThrowInsteadOfReadingOutOfBounds)
{
    const Eigen::MatrixXd m = Eigen::MatrixXd::Ones(2, 3);
    const Eigen::VectorXd v = Eigen::VectorXd::Ones(2);
    // Three columns do not fit two entries.
    EXPECT_THROW(matrixVectorProduct(m, v), std::invalid_argument);
}

} // namespace
