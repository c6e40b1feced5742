/*
 * Intersects a ray with a sphere by projecting the centre onto the ray's unit direction and
 * stepping half a chord back or forth from there. The normal and the projection both follow the
 * line from the centre through the given point.
 */
#include "support/spheresurface.h"

#include <cmath>

SphereSurface::~SphereSurface() = default;

float SphereSurface::intersect(const Vec3f &from, const Vec3f &to, Vec3f &hit) const
{
    const Vec3f u = unitVector(to - from);
    const Vec3f toCentre = m_centre - from;
    const double tca = toCentre.dot(u);
    const double l2 = toCentre.squaredNorm();
    const double r2 = double(m_radius * m_radius);
    const bool outside = l2 > r2;
    // Seen from outside, a centre behind the start means that the whole sphere lies behind it.
    if (tca < 0.0 && outside)
        return noHit;
    // Squared distance of the centre from the ray's line; beyond the squared radius the line
    // misses, and the root below would be negative.
    const double d2 = l2 - tca * tca;
    if (d2 > r2)
        return noHit;
    const double thc = std::sqrt(r2 - d2);
    // With the centre 5 ahead and radius 2, t is 3, or 7 with the far-side flag. From inside, the
    // plain choice is tca + thc, the exit.
    const bool nearer = outside != farSide();
    const double t = nearer ? tca - thc : tca + thc;
    for (int k = 0; k < 3; ++k)
        hit[k] = float(double(from[k]) + double(u[k]) * t);
    return distance3D(from, hit);
}

Vec3f SphereSurface::normalAt(const Vec3f &point) const
{
    return unitVector(point - m_centre);
}

Vec3f SphereSurface::projectOnto(const Vec3f &point) const
{
    return m_centre + normalAt(point) * m_radius;
}

SphereSurface *SphereSurface::clone() const
{
    return new SphereSurface(*this);
}
