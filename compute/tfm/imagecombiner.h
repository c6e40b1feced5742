#pragma once

#include "compute/tfm/tfmimage.h"

// How the images of several propagation modes become one: pixel by pixel,
// stateless.
class ImageCombiner
{
public:
    virtual ~ImageCombiner();
    // Throws std::invalid_argument for images of different sizes.
    virtual TfmImage combine(const TfmImage &a, const TfmImage &b) const = 0;
};

// The larger of the two pixels.
class MaximumImageCombiner final : public ImageCombiner
{
public:
    TfmImage combine(const TfmImage &a, const TfmImage &b) const override;
};

// The product of the two pixels.
class ProductImageCombiner final : public ImageCombiner
{
public:
    TfmImage combine(const TfmImage &a, const TfmImage &b) const override;
};
