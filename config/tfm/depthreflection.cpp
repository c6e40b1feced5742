/*
 * Changes only the second coordinate: for depth 10 and y 3 the three functions give 17, 23 and 37.
 */
#include "config/tfm/depthreflection.h"

QPointF reflectDepth(const PointAtDepth &at)
{
    return QPointF(at.point.x(), 2.0 * at.depth - at.point.y());
}

QPointF reflectDepthBeyond(const PointAtDepth &at)
{
    return QPointF(at.point.x(), 2.0 * at.depth + at.point.y());
}

QPointF reflectDepthScaled(const PointAtDepth &at)
{
    return QPointF(at.point.x(), kReflectDepthScale * at.depth - at.point.y());
}
