#pragma once

#include <Eigen/Core> // the dynamic matrix and vector types of the signatures

// Dense double-precision products.

// M v; throws std::invalid_argument when the column count of M differs from
// the size of v.
Eigen::VectorXd matrixVectorProduct(const Eigen::MatrixXd &m, const Eigen::VectorXd &v);

// The n x n matrix A^T A, n being the column count of A.
Eigen::MatrixXd gramMatrix(const Eigen::MatrixXd &a);
