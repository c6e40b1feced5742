/*
 * Checks a 4x4 matrix that rotates points about an axis through a given centre, first on points
 * worked out by hand and then against the same rotation composed with Eigen.
 */
#include "support/rotatedframetransform.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <cmath>

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;

Point3F apply(const Eigen::Matrix4f &m, const Point3F &x)
{
    return (m * x.homogeneous()).head<3>();
}

} // namespace

TEST(RotatedFrameTransform, turnsAboutTheAxisThroughTheCentre)
{
    const Eigen::Matrix4f m = rotatedFrameTransform(kHalfPi, {0, 0, 1}, {1, 0, 0});
    // The point lies 1 to the right of the centre; a quarter turn puts it 1 above.
    EXPECT_TRUE(apply(m, {2, 0, 0}).isApprox(Point3F(1, 1, 0), 1e-6f));
    EXPECT_TRUE(apply(m, {1, 0, 5}).isApprox(Point3F(1, 0, 5), 1e-6f));
    EXPECT_EQ(m.row(3), Eigen::RowVector4f(0, 0, 0, 1));
    // Column-major: the fourth column, the translation, comes last.
    EXPECT_NEAR(m.data()[12], 1.0f, 1e-6f);
    // The translation is the centre minus its rotated image: (1, 0, 0) - (0, 1, 0) = (1, -1, 0).
    EXPECT_NEAR(m.data()[13], -1.0f, 1e-6f);
}

TEST(RotatedFrameTransform, agreesWithTheAngleAxisRotationForAnyAxis)
{
    const Point3F axis = Point3F(1, -2, 0.5f).normalized();
    const Point3F centre(0.3f, 4, -1);
    const float angle = 0.7f;
    const Eigen::Matrix4f m = rotatedFrameTransform(angle, axis, centre);
    // Applied from right to left: centre to the origin, rotation, then back. AngleAxisf needs the
    // axis normalised.
    const Eigen::Affine3f expected =
        Eigen::Translation3f(centre) * Eigen::AngleAxisf(angle, axis) * Eigen::Translation3f(-centre);
    EXPECT_TRUE(m.isApprox(expected.matrix(), 1e-5f));
}
