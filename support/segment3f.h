#pragma once

#include "support/pathpolyline.h" // Vec3f is held by value

// A beam to trace: it leaves start towards end over a path of length
// `length`, which may be longer or shorter than the distance of the points.
struct Segment3f
{
    Segment3f() = default;
    Segment3f(const Vec3f &start, const Vec3f &end, float length)
        : start(start)
        , end(end)
        , length(length)
    {
    }

    Vec3f start = Vec3f::Zero();
    Vec3f end = Vec3f::Zero();
    float length = 0.0f;
};
