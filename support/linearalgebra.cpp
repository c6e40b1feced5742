#include "support/linearalgebra.h"

#include <stdexcept>

Eigen::VectorXd matrixVectorProduct(const Eigen::MatrixXd &m, const Eigen::VectorXd &v)
{
    // Eigen's own size check is an assertion, gone from release builds.
    if (m.cols() != v.size())
        throw std::invalid_argument("Matrix and vector sizes do not match");
    return m * v;
}

Eigen::MatrixXd gramMatrix(const Eigen::MatrixXd &a)
{
    return a.transpose() * a;
}
