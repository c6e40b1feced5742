#pragma once

#include "support/pointtypes.h" // the point types of the signatures

// The affine 4 x 4 transform of the rotation by the angle (radians) about the
// axis of unit direction a through the point p: x maps to R (x - p) + p. A
// positive angle turns counter-clockwise seen from the tip of the axis. The
// matrix is column-major, so data() gives its 16 floats column by column.
Eigen::Matrix4f rotatedFrameTransform(float angle, const Point3F &axis, const Point3F &centre);
