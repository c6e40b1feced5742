#pragma once

#include <Eigen/Core> // the image is an Eigen matrix

// A TFM image: a row per grid row of the box (depth), a column per grid
// column (x), column by column in memory, so that pixel j = row + column x
// rows is grid point j of the box and of its reconstruction table.
using TfmImage = Eigen::MatrixXf;
