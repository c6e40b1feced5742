#pragma once

#include "compute/tfm/tfmimage.h"

#include <QtGlobal>

#include <vector>

class ReconstructionTable;

// The largest amplitude a stored sample holds: the values above it are
// markers.
constexpr float largestAmplitude = 32752.0f;
// The amplitude scaleToAmplitudeFor gives a pixel of x: half the range, as
// the strongest pixel of a TFM result file gets, with room above it up to
// the largest.
constexpr float amplitudeFactor = 16376.0f;

// Every pixel v > 0 times scale, every other pixel (0, negative, NaN) the
// fill value, then at most largestAmplitude; not rounded.
TfmImage scaleToAmplitude(const TfmImage &image, float scale, qint16 fill);
// scaleToAmplitude with the scale amplitudeFactor / x. Throws
// std::out_of_range for no table.
TfmImage scaleToAmplitudeFor(const std::vector<ReconstructionTable> &tables, const TfmImage &image, float x,
                             qint16 fill);
