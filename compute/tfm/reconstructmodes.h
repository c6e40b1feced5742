#pragma once

#include "compute/tfm/tfmimage.h"

#include <vector>

class ComplexByteFrame;
class ImageCombiner;
class ReconstructionTable;

// What reconstructModes multiplies its combined image by: the mode images
// are limited to 1, the result is in percent.
constexpr float modeImageFactor = 100.0f;

// The image of one propagation mode from complex bytes: for every point the
// samples at its delays (the nearest sample) summed in integers, and pixel =
// min(|sum| x gain + offset, 1). A delay outside the A-scan, the no-path
// marker and the negative delays of lowered groups among them, adds nothing.
// Throws std::out_of_range when a pair names no A-scan of the frame.
TfmImage reconstructMode(const ReconstructionTable &table, const ComplexByteFrame &samples, float gain, float offset);

// The image of the first table, combined with that of every further table in
// turn, times modeImageFactor; table i has gain i. Throws std::out_of_range
// for no table or fewer gains than tables, and std::invalid_argument for
// tables of boxes of different sizes.
TfmImage reconstructModes(const std::vector<ReconstructionTable> &tables, const ComplexByteFrame &samples,
                          const std::vector<float> &gains, float offset, const ImageCombiner &combiner);
