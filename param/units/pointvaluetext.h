#pragma once

// The texts of points, apart from the other value texts because the point
// types bring Eigen's headers with them.

#include "param/units/valuetext.h" // the template these specialise

#include "support/pointtypes.h" // the point types are aliases

namespace hmi {
namespace param {

// "(x, y)" and "(x, y, z)", each coordinate in the shortest form that reads
// back exactly, so that a file keeps the point as it was.
template <>
QString valueText<Point2D>(const Point2D &value);
template <>
QString valueText<Point3D>(const Point3D &value);

// Reads what valueText writes (the parentheses may be left out); false, and
// the point untouched, for any other text.
bool readPointText(const QString &text, Point2D &point);
bool readPointText(const QString &text, Point3D &point);

} // namespace param
} // namespace hmi
