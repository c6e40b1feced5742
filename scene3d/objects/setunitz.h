#pragma once

#include "support/pathpolyline.h" // Vec3f

// The scene's default axis, z, for the arcs of its angular dimensions.
inline void setUnitZ(Vec3f &v)
{
    v = Vec3f::UnitZ();
}
