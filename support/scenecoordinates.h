#pragma once

#include "support/pathpolyline.h" // Vec3f is returned by value

// The 3D scene's axes from the configuration's: (X, Y, Z) becomes
// (X, -Z, -Y), so that depth into the part runs along negative y. The
// change is its own inverse.
Vec3f sceneFromConfig(const Point3D &point);
Point3D configFromScene(const Vec3f &point);
