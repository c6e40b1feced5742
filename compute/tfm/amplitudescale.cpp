/*
 * Maps image pixels to stored amplitudes, either by a given scale or by one derived from a
 * reference value.
 */
#include "compute/tfm/amplitudescale.h"

#include "compute/tfm/reconstructiontable.h"

#include <algorithm>
#include <stdexcept>

TfmImage scaleToAmplitude(const TfmImage &image, float scale, qint16 fill)
{
    const float filled = float(fill);
    // With scale 2 and fill -1, the pixels 5, 0 and 20000 become 10, -1 and 32752.
    return image.unaryExpr([=](float v) { return std::min(v > 0.0f ? v * scale : filled, largestAmplitude); });
}

TfmImage scaleToAmplitudeFor(const std::vector<ReconstructionTable> &tables, const TfmImage &image, float x,
                             qint16 fill)
{
    if (tables.empty())
        throw std::out_of_range("an image of no reconstruction table has no amplitude scale");
    // A pixel of x becomes 16376 and one of 2x just reaches the cap.
    return scaleToAmplitude(image, amplitudeFactor / x, fill);
}
