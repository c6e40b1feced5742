/*
 * Turns a point in place by mixing the two coordinates off the axis, both copied beforehand
 * because the second formula still needs the value that the first overwrites.
 */
#include "support/axisrotations.h"

#include <cmath>

void rotateAboutX(Point3D &point, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double y = point.y();
    const double z = point.z();
    point.y() = c * y - s * z;
    point.z() = s * y + c * z;
}

void rotateAboutY(Point3D &point, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double x = point.x();
    const double z = point.z();
    // The sine is added here, not subtracted: a quarter turn takes the z axis onto the x axis.
    point.x() = c * x + s * z;
    point.z() = -s * x + c * z;
}

void rotateAboutZ(Point3D &point, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double x = point.x();
    const double y = point.y();
    point.x() = c * x - s * y;
    point.y() = s * x + c * y;
}

void rotateAboutYFloat(Point3F &point, double angle)
{
    const float a = float(angle);
    // The float argument selects the float overloads, keeping the arithmetic in single precision.
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float x = point.x();
    const float z = point.z();
    point.x() = c * x + s * z;
    point.z() = -s * x + c * z;
}
