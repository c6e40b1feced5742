#pragma once

#include "compute/tfm/tfmimage.h"

#include <Eigen/Core> // the frames are Eigen matrices

#include <QtGlobal>

#include <complex>

class ReconstructionTable;

// The samples of one full-matrix frame: an A-scan per row, its samples next
// to each other, as the frame record stores them; A-scan c is row c.
using FrameSamples = Eigen::Matrix<qint16, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
// The analytic signals of a frame's A-scans, laid out like the frame.
using AnalyticSignals = Eigen::Matrix<std::complex<float>, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// What the frame reconstruction subtracts from every magnitude: a sum below
// half a sample step holds no echo. A point that no pair reaches comes out
// negative, which the TFM result file stores as a pixel without value.
constexpr float tfmImageOffset = 0.5f;

// The analytic signal of every A-scan that the table's pairs name, in its row;
// the other rows are zero. The rows are shared out among OpenMP threads.
// Throws std::out_of_range when a pair names no A-scan of the frame.
AnalyticSignals analyticSignals(const ReconstructionTable &table, const Eigen::Ref<const FrameSamples> &samples);

// The image of the table's rows and columns: for every point the sum of the
// analytic samples at the point's delays, the nearest sample at each, its
// magnitude less tfmImageOffset. A delay outside the A-scan, the no-path
// marker among them, adds nothing. Throws std::out_of_range when a pair
// names no A-scan of the signals.
TfmImage delayAndSumComplex(const ReconstructionTable &table, const AnalyticSignals &analytic);

// The TFM image of one frame: delayAndSumComplex of its analyticSignals,
// made in one pass over the pairs without the frame of signals between them.
TfmImage reconstructFrame(const ReconstructionTable &table, const Eigen::Ref<const FrameSamples> &samples);
