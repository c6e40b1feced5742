#include "support/pointconversions.h"

#include <cmath>

Point3D toPoint3DFrom2D(const Point2D &p)
{
    return Point3D(p.x(), p.y(), 0.0);
}

Point3D toPoint3D(const Point3F &p)
{
    return p.cast<double>();
}

Point3F toPoint3F(const Point3D &p)
{
    return p.cast<float>();
}

Point2F toPoint2F(const Point2D &p)
{
    return p.cast<float>();
}

Point2D toPoint2D(const Point2F &p)
{
    return p.cast<double>();
}

void copyPoint2D(Point2D &destination, const Point2D &source)
{
    destination = source;
}

Point2D polarToCartesian(double angle, double radius)
{
    return Point2D(radius * std::cos(angle), radius * std::sin(angle));
}

Point2D vectorBetween2(const Point2D &a, const Point2D &b)
{
    return b - a;
}

Point3D vectorBetween3(const Point3D &a, const Point3D &b)
{
    return b - a;
}

double dot2(const Point2D &u, const Point2D &v)
{
    return u.dot(v);
}

double dot3(const Point3D &u, const Point3D &v)
{
    return u.dot(v);
}

double distance3d(const Point3D &a, const Point3D &b)
{
    return (b - a).norm();
}

double cross2(const Point2D &u, const Point2D &v)
{
    return u.x() * v.y() - u.y() * v.x();
}

Point2D reflectVector(const Point2D &v, const Point2D &n)
{
    return v - 2.0 * v.dot(n) * n;
}

bool lessByFirst(double a, double b)
{
    return a < b;
}
