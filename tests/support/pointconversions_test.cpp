/*
 * Checks free functions that convert points between precisions and dimensions, build vectors and
 * their products, measure distances and reflect a vector at a normal. Tolerances are used where a
 * square root or an angle brings in rounding.
 */
#include "support/pointconversions.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PointConversions, changePrecisionAndDimension)
{
    EXPECT_EQ(toPoint3DFrom2D({1.5, -2.0}), Point3D(1.5, -2.0, 0.0));
    const Point3D precise(0.1, 1e-3, -7.25);
    const Point3F rounded = toPoint3F(precise);
    EXPECT_EQ(rounded, Point3F(0.1f, 1e-3f, -7.25f));
    // Widening does not bring back the digits lost in toPoint3F, so the expected values are casts
    // of the floats; -7.25 has an exact binary form and survives both ways.
    EXPECT_EQ(toPoint3D(rounded), Point3D(double(0.1f), double(1e-3f), -7.25));
    EXPECT_EQ(toPoint2D(toPoint2F({0.1, 3.0})), Point2D(double(0.1f), 3.0));
    EXPECT_EQ(zeroPoint3I, Point3I(0, 0, 0));
}

TEST(PointConversions, polarAnglesAreInRadians)
{
    // atan(1) is pi/4, so the angle is pi/6; at radius 2 that gives (2 cos 30°, 2 sin 30°) = (sqrt
    // 3, 1).
    const Point2D p = polarToCartesian(std::atan(1.0) * 4.0 / 6.0, 2.0);
    EXPECT_DOUBLE_EQ(p.x(), std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(p.y(), 1.0);
}

TEST(PointConversions, vectorsPointFromTheFirstPointToTheSecond)
{
    EXPECT_EQ(vectorBetween2({1, 2}, {4, 6}), Point2D(3, 4));
    EXPECT_EQ(vectorBetween3({1, 2, 3}, {0, 0, 0}), Point3D(-1, -2, -3));
    EXPECT_EQ(dot2({1, 2}, {3, -4}), -5.0);
    EXPECT_EQ(cross2({1, 0}, {0, 1}), 1.0);
    EXPECT_EQ(cross2({0, 1}, {1, 0}), -1.0);
}

TEST(PointConversions, theDistanceOfTwoPointsIsTheLengthBetweenThem)
{
    EXPECT_EQ(distance3d({1, 2, 3}, {4, 6, 3}), 5.0);
    EXPECT_EQ(distance3d({-1, 0, 2}, {-1, 0, 2}), 0.0);
    EXPECT_EQ(distance3d({0, 0, 0}, {0, 0, -2}), distance3d({0, 0, -2}, {0, 0, 0}));
}

TEST(ReflectVector, mirrorsTheNormalComponentOnly)
{
    EXPECT_EQ(reflectVector({3, -4}, {0, 1}), Point2D(3, 4));
    const Point2D n(std::sqrt(0.5), std::sqrt(0.5));
    // v - 2 (v·n) n for a normal of length 1: v·n is sqrt(0.5), so (1, 0) - (1, 1) = (0, -1).
    const Point2D r = reflectVector({1, 0}, n);
    EXPECT_NEAR(r.x(), 0.0, 1e-15);
    EXPECT_NEAR(r.y(), -1.0, 1e-15);
}
