#pragma once

#include "compute/tfm/tfmimage.h"
#include "config/tfm/tfmpairrecord.h" // TfmPairGroups is an alias

#include <Eigen/Core> // the frames are Eigen matrices

class OneWaySampleTimes;

// The real samples of one full-matrix frame: an A-scan per row, its samples
// next to each other; A-scan c is row c.
using RealFrameSamples = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// The grid columns of one tile: its partial sums and its slice of the one-way
// times stay in the core's caches while every pair passes over it.
constexpr int interpolationTileColumns = 16;

// The TFM image of the times' box from real samples. For every pair and every
// point, the pair's A-scan is interpolated linearly between the two samples
// around t = transmit time of its transmitter + receive time of its receiver,
// and added to the point's sum; a t outside 0 to samples - 1, a leg without a
// path among them, adds nothing. The image is the coherent sum itself, signed:
// it oscillates at the echoes' carrier in depth, so the strongest echo is its
// largest pixel, and its magnitude is not the echoes' envelope.
//
// The box is worked tile by tile, a tile of interpolationTileColumns columns
// at a time per OpenMP thread, each writing only its own tiles; the pairs
// pass over a tile in their order, so the image is the same for any number
// of threads. Throws std::out_of_range when a pair names an element outside
// the times or an A-scan outside the frame.
TfmImage reconstructInterpolated(const OneWaySampleTimes &times, const TfmPairGroups &pairs,
                                 const Eigen::Ref<const RealFrameSamples> &samples);
