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

    // Both sides linear over their ranges.
    static CursorMoveFrame linear(float low1, float high1, float low2, float high2)
    {
        CursorMoveFrame frame;
        frame.low1 = low1;
        frame.high1 = high1;
        frame.low2 = low2;
        frame.high2 = high2;
        frame.side1.setLinear(Point2D(0.0, low1), Point2D(1.0, high1));
        frame.side2.setLinear(Point2D(0.0, low2), Point2D(1.0, high2));
        return frame;
    }
};
