#pragma once

// One tick of the angle scale: the ends of its radial segment in canvas
// pixels and its label in whole degrees.
struct AngleTick
{
    double x1 = 0.0;
    double y1 = 0.0;
    double spare1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double spare2 = 0.0;
    int label = 0;
};
