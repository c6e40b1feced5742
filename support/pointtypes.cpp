#include "support/pointtypes.h"

const Point2D zeroPoint2D = Point2D::Zero();
const Point3D zeroPoint3D = Point3D::Zero();
const Point2F zeroPoint2F = Point2F::Zero();
const Point3F zeroPoint3F = Point3F::Zero();
const Point2I zeroPoint2I = Point2I::Zero();
const Point3I zeroPoint3I = Point3I::Zero();
