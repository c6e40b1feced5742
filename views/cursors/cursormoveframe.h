#pragma once

#include "config/views/valuetransform.h" // held by value

// What moving a cursor needs of its view besides the canvas: the data range
// of each side and the transform from a fraction of the canvas (0 at the
// left or top edge, 1 at the right or bottom edge) to the value of that
// side.
struct CursorMoveFrame
{
    float low1 = 0.0f;
    float high1 = 0.0f;
    float low2 = 0.0f;
    float high2 = 0.0f;
    ValueTransform side1;
    ValueTransform side2;
};
