#pragma once

#include "views/framework/viewlayoutmode.h"

#include <QtGlobal>

// How a render step hands its result on, and the layout test the image steps
// share.

// A step passes its input through: the output is the input.
inline void passThrough(const void *input, int count, const void **output, int *outputCount)
{
    *output = input;
    *outputCount = count;
}

// A null input gives a null output with count 0; true when the input was
// null.
inline bool passNull(const void *input, const void **output, int *outputCount)
{
    if (input)
        return false;
    *output = nullptr;
    *outputCount = 0;
    return true;
}

// The horizontal layouts lay the frame (scan) direction along the width.
inline bool framesAlongWidth(int layoutMode)
{
    return quint32(layoutMode) <= HorizontalMirroredLayout;
}
