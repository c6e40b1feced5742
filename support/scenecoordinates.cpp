/*
 * Both directions swap y and z and negate them: (1, 2, 3) becomes (1, -3, -2), and the same step
 * leads back.
 */
#include "support/scenecoordinates.h"

Vec3f sceneFromConfig(const Point3D &point)
{
    return Vec3f(float(point.x()), float(-point.z()), float(-point.y()));
}

Point3D configFromScene(const Vec3f &point)
{
    return Point3D(double(point.x()), -double(point.z()), -double(point.y()));
}
