#pragma once

#include "support/pointtypes.h" // the point types of the signatures

// Conversions between the point types and the small vector operations that
// the geometry shares. Angles are in radians.

Point3D toPoint3DFrom2D(const Point2D &p); // z = 0
Point3D toPoint3D(const Point3F &p);
Point3F toPoint3F(const Point3D &p); // rounded to float
Point2F toPoint2F(const Point2D &p);
Point2D toPoint2D(const Point2F &p);
void copyPoint2D(Point2D &destination, const Point2D &source);

// (radius cos angle, radius sin angle).
Point2D polarToCartesian(double angle, double radius);

// b - a.
Point2D vectorBetween2(const Point2D &a, const Point2D &b);
Point3D vectorBetween3(const Point3D &a, const Point3D &b);

double dot2(const Point2D &u, const Point2D &v);
double dot3(const Point3D &u, const Point3D &v);

// |b - a|.
double distance3d(const Point3D &a, const Point3D &b);

// The plane cross product u.x v.y - u.y v.x: positive when v turns
// counter-clockwise from u.
double cross2(const Point2D &u, const Point2D &v);

// The mirror image of v at a surface with the unit normal n: v - 2 (v.n) n.
Point2D reflectVector(const Point2D &v, const Point2D &n);

// Orders records by their first elements.
bool lessByFirst(double a, double b);
