// Turns about the coordinate axes: their sense, a whole turn, the axis
// coordinate untouched, and the scene's float form.

#include "support/axisrotations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRotationPi = 3.14159265358979323846;

enum class RotationAxis {
    X,
    Y,
    Z
};

void rotationApply(RotationAxis axis, Point3D &p, double angle)
{
    switch (axis) {
    case RotationAxis::X:
        rotateAboutX(p, angle);
        return;
    case RotationAxis::Y:
        rotateAboutY(p, angle);
        return;
    case RotationAxis::Z:
        rotateAboutZ(p, angle);
        return;
    }
}

struct RotationCase
{
    RotationAxis axis;
    Point3D from;
    double angle;
    Point3D to;
};

// A quarter turn counter-clockwise seen from the positive axis carries
// each of the other two axes into the next one (x to y, y to z, z to x).
const RotationCase kRotationCases[] = {
    {RotationAxis::X, {0, 1, 0}, kRotationPi / 2, {0, 0, 1}},
    {RotationAxis::X, {0, 0, 1}, kRotationPi / 2, {0, -1, 0}},
    {RotationAxis::Y, {0, 0, 1}, kRotationPi / 2, {1, 0, 0}},
    {RotationAxis::Y, {1, 0, 0}, kRotationPi / 2, {0, 0, -1}},
    {RotationAxis::Z, {1, 0, 0}, kRotationPi / 2, {0, 1, 0}},
    {RotationAxis::Z, {0, 1, 0}, kRotationPi / 2, {-1, 0, 0}},
    {RotationAxis::Y, {2, 5, 0}, -kRotationPi / 6, {std::sqrt(3.0), 5, 1}},
    {RotationAxis::Z, {3, 4, -1}, kRotationPi, {-3, -4, -1}},
};

TEST(AxisRotations, turnCounterClockwiseSeenFromThePositiveAxis)
{
    for (const RotationCase &c : kRotationCases) {
        Point3D p = c.from;
        rotationApply(c.axis, p, c.angle);
        EXPECT_NEAR((p - c.to).norm(), 0.0, 1e-12) << "axis " << int(c.axis) << " from " << c.from.transpose();
    }
}

TEST(AxisRotations, aWholeTurnComesBackAndTheAxisCoordinateStaysBitForBit)
{
    const Point3D start(0.1, -7.3, 12.25);
    for (RotationAxis axis : {RotationAxis::X, RotationAxis::Y, RotationAxis::Z}) {
        Point3D p = start;
        rotationApply(axis, p, 2 * kRotationPi);
        EXPECT_NEAR((p - start).norm(), 0.0, 1e-12) << int(axis);
        rotationApply(axis, p, 0.731);
        const int kept = int(axis);
        EXPECT_EQ(p[kept], start[kept]) << int(axis);
        EXPECT_NEAR(p.norm(), start.norm(), 1e-12) << int(axis);
    }
}

TEST(AxisRotations, theFloatTurnAboutYFollowsTheDoubleOne)
{
    const Point3D precise(3.5, -2.0, 8.0);
    for (double angle : {0.0, 0.3, -1.2, kRotationPi}) {
        Point3D p = precise;
        rotateAboutY(p, angle);
        Point3F f = precise.cast<float>();
        rotateAboutYFloat(f, angle);
        EXPECT_NEAR((f.cast<double>() - p).norm(), 0.0, 1e-5) << angle;
        EXPECT_EQ(f.y(), -2.0f);
    }
}

} // namespace
