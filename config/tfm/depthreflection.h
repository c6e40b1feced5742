#pragma once

#include <QPointF>

// A point and the depth of a plane a path reflects at.
struct PointAtDepth
{
    QPointF point;
    double depth = 0.0;
};

// The factor of the depth in reflectDepthScaled: a point seen after back
// wall, surface and back wall again lies below 4 t.
constexpr double kReflectDepthScale = 4.0;

// The point's image for a reflected leg, unfolded into a straight line:
// mirrored at the plane (2 t - z), seen beyond it after the surface as well
// (2 t + z), and after a further reflection (k t - z).
QPointF reflectDepth(const PointAtDepth &at);
QPointF reflectDepthBeyond(const PointAtDepth &at);
QPointF reflectDepthScaled(const PointAtDepth &at);
