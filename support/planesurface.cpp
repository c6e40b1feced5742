#include "support/planesurface.h"

PlaneSurface::~PlaneSurface() = default;

float PlaneSurface::intersect(const Vec3f &from, const Vec3f &to, Vec3f &hit) const
{
    const Vec3f direction = to - from;
    const float t = -(from - m_origin).dot(m_normal) / m_normal.dot(direction);
    // A segment parallel to the plane gives an infinite or NaN parameter,
    // which fails the test as well.
    if (!(t >= 0.0f && t <= 1.0f))
        return noHit;
    hit = from + direction * t;
    return distance3D(from, hit);
}

Vec3f PlaneSurface::normalAt(const Vec3f &) const
{
    return m_normal;
}

Vec3f PlaneSurface::projectOnto(const Vec3f &point) const
{
    return point - m_normal * (point - m_origin).dot(m_normal);
}

PlaneSurface *PlaneSurface::clone() const
{
    return new PlaneSurface(*this);
}
