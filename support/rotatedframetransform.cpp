#include "support/rotatedframetransform.h"

#include <cmath>

Eigen::Matrix4f rotatedFrameTransform(float angle, const Point3F &axis, const Point3F &centre)
{
    // Rodrigues' formula; the axis is taken as given, not normalised.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x();
    const float y = axis.y();
    const float z = axis.z();
    Eigen::Matrix3f r;
    r << t * x * x + c, t * x * y - s * z, t * x * z + s * y, t * x * y + s * z, t * y * y + c, t * y * z - s * x,
        t * x * z - s * y, t * y * z + s * x, t * z * z + c;
    Eigen::Matrix4f m = Eigen::Matrix4f::Identity();
    m.topLeftCorner<3, 3>() = r;
    m.topRightCorner<3, 1>() = centre - r * centre;
    return m;
}
