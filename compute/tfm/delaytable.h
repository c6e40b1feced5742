#pragma once

#include <Eigen/Core> // the table is an Eigen matrix

#include <QtGlobal>

using DelayMatrix = Eigen::Matrix<qint16, Eigen::Dynamic, Eigen::Dynamic>;

// The delays of one propagation mode in samples, 16 bits each: a row per
// grid point, a column per transmit/receive pair, stored column by column.
// A negative entry is a point the pair's path does not reach. A class of its
// own so that the models' header can name it without Eigen.
class DelayTable : public DelayMatrix
{
public:
    using DelayMatrix::DelayMatrix;
    using DelayMatrix::operator=;
};
