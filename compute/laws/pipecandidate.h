#pragma once

#include "support/pointtypes.h" // held by value

// A beam that a pipe generator may make a law of, in the pipe's
// cross-section: its central ray from the entry point to the focal point.
struct PipeCandidate
{
    enum Kind : int {
        Direct = 0,
        OneReflection = 1,
    };

    Point2D focalPoint = zeroPoint2D;
    double wedgeTime = 0.0;
    double partTime = 0.0;
    Point2D entryPoint = zeroPoint2D;
    // Where a reflected ray meets the inner surface; the focal point for a
    // direct one.
    Point2D turnPoint = zeroPoint2D;
    // Where drawings show the central ray leave the part into the wedge.
    Point2D drawPoint = zeroPoint2D;
    double partPath = 0.0;
    // From the inward normal at the entry point, positive towards +u.
    double steeringAngle = 0.0;
    // Unit, from the entry point towards the focal point (the first leg).
    Point2D direction = zeroPoint2D;
    int kind = Direct;
};
