#pragma once

#include "support/pointtypes.h" // held by value

// One ray of a pipe law in the pipe's cross-section (origin on the pipe's
// axis, v towards the probe): where it crosses the outer surface, its run
// through the part and its times on either side.
struct PipeRay
{
    // On the outer circle.
    Point2D entry = zeroPoint2D;
    // Unit, from the point in the part towards the entry point (for a
    // reflected ray, along its last leg).
    Point2D direction = zeroPoint2D;
    // Between that direction and the refracted one in the wedge.
    double angle = 0.0;
    double partPath = 0.0;
    double partTime = 0.0;
    double wedgeTime = 0.0;
    // A point a fixed fraction of the radius from the entry into the wedge,
    // where drawings show the ray leave the part.
    Point2D drawPoint = zeroPoint2D;
    // Where a reflected ray meets the inner surface; the point in the part
    // for a direct one.
    Point2D turnPoint = zeroPoint2D;
};
