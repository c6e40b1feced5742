/*
 * Merges two images pixel by pixel, after checking their sizes because Eigen itself only asserts
 * that they match.
 */
#include "compute/tfm/imagecombiner.h"

#include <stdexcept>
#include <string>

namespace {

void checkSameSize(const TfmImage &a, const TfmImage &b)
{
    if (a.rows() != b.rows() || a.cols() != b.cols())
        throw std::invalid_argument("images of " + std::to_string(a.rows()) + " x " + std::to_string(a.cols()) + " and "
                                    + std::to_string(b.rows()) + " x " + std::to_string(b.cols())
                                    + " pixels cannot be combined");
}

} // namespace

ImageCombiner::~ImageCombiner() = default;

TfmImage MaximumImageCombiner::combine(const TfmImage &a, const TfmImage &b) const
{
    checkSameSize(a, b);
    // Compares signed values, not magnitudes: -5 and 2 give 2.
    return a.cwiseMax(b);
}

TfmImage ProductImageCombiner::combine(const TfmImage &a, const TfmImage &b) const
{
    checkSameSize(a, b);
    // A zero pixel in either image makes the result zero there.
    return a.cwiseProduct(b);
}
