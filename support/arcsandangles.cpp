/*
 * Measures arcs, angles and depths from its arguments alone, without shared state. Unsigned angles
 * go through one clamped arc cosine; the signed arc length scales such an angle by the first
 * vector's length, and the vertex functions reduce to it by moving the vertex to the origin.
 * Impossible arcs throw, whereas a ray that misses returns -1.
 */
#include "support/arcsandangles.h"

#include "support/intersections.h"
#include "support/orientation.h"
#include "support/pointconversions.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

double angleFromCosine(double dot, double lengths)
{
    // Rounding can carry the quotient for parallel vectors just above 1, where acos gives not a
    // number; the clamp makes the angle 0.
    return std::acos(std::clamp(dot / lengths, -1.0, 1.0));
}

} // namespace

double arcLengthFromChord(double radius, double chord)
{
    // A chord equal to the diameter passes and gives the half circle, as asin(1) is pi/2.
    if (chord > 2.0 * radius) {
        throw std::runtime_error(QStringLiteral("Cannot measure the arc: chord %1 exceeds the "
                                                "diameter of radius %2")
                                     .arg(chord, 0, 'g', 17)
                                     .arg(radius, 0, 'g', 17)
                                     .toStdString());
    }
    return 2.0 * radius * std::asin(chord / (2.0 * radius));
}

Point3D arcCentre(const Point3D &a, const Point3D &b, double radius, const Point3D &direction)
{
    const double halfChord = (b - a).norm() / 2.0;
    // Keeps the square root's argument from going negative. With radius 5 and ends 6 apart, the
    // centre lies sqrt(25 - 9) = 4 from the midpoint.
    if (radius < halfChord) {
        throw std::runtime_error(QStringLiteral("Cannot place the arc: radius %1 is below half "
                                                "the chord %2")
                                     .arg(radius, 0, 'g', 17)
                                     .arg(halfChord, 0, 'g', 17)
                                     .toStdString());
    }
    // Divided explicitly: Eigen's normalized() would return a zero direction
    // unchanged and hide the degenerate input.
    return (a + b) / 2.0 + direction / direction.norm() * std::sqrt(radius * radius - halfChord * halfChord);
}

double angleBetween(const Point3D &u, const Point3D &v)
{
    return angleFromCosine(u.dot(v), u.norm() * v.norm());
}

double angleBetween2D(const Point2D &u, const Point2D &v)
{
    return angleFromCosine(u.dot(v), u.norm() * v.norm());
}

double signedArcLength(const Point3D &u, const Point3D &v)
{
    const double length = u.norm() * angleBetween(u, v);
    // The angle is measured in 3D, but its sign comes from x and y alone: u left of the line
    // towards v means a clockwise turn.
    return isLeftOfLine(u.head<2>(), zeroPoint2D, v.head<2>()) ? -length : length;
}

double angleAtVertex(const Point3D &vertex, const Point3D &a, const Point3D &b)
{
    return signedArcLength(a - vertex, b - vertex);
}

double angleAtVertex2D(const Point2D &vertex, const Point2D &a, const Point2D &b)
{
    return angleAtVertex(toPoint3DFrom2D(vertex), toPoint3DFrom2D(a), toPoint3DFrom2D(b));
}

double depthToInnerCircle(double wall, double beta, double radius)
{
    const Point2D start(-radius, 0.0);
    // With radius 10, wall 2 and beta 0 the ray meets the circle of radius 8 at (-8, 0), a depth
    // of 2. It misses once 10 |sin beta| exceeds 8.
    const Optional<Point2D> inner =
        firstLineCircleIntersection(zeroPoint2D, radius - wall, start, Point2D(std::cos(beta), std::sin(beta)));
    if (!inner)
        return -1.0;
    return (*inner - start).norm() * std::cos(beta);
}
