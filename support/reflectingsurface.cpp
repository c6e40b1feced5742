#include "support/reflectingsurface.h"

ReflectingSurface::~ReflectingSurface() = default;

Vec3f ReflectingSurface::projectOnto(const Vec3f &point) const
{
    return point;
}

Vec3f ReflectingSurface::axisPoint(const Vec3f &point) const
{
    return point;
}
