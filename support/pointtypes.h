#pragma once

#include <Eigen/Core> // the point types are Eigen's fixed-size vectors

// Points and vectors of the plane and of space share these types; their
// coordinates are x, y (, z) in this order.
using Point2D = Eigen::Vector2d;
using Point3D = Eigen::Vector3d;
using Point2F = Eigen::Vector2f;
using Point3F = Eigen::Vector3f;
using Point2I = Eigen::Vector2i;
using Point3I = Eigen::Vector3i;

// The zero point of each type; zeroPoint2D is the origin of the plane
// geometry.
extern const Point2D zeroPoint2D;
extern const Point3D zeroPoint3D;
extern const Point2F zeroPoint2F;
extern const Point3F zeroPoint3F;
extern const Point2I zeroPoint2I;
extern const Point3I zeroPoint3I;
