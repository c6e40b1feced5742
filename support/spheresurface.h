#pragma once

#include "support/reflectingsurface.h" // base class

// A sphere. The whole ray from `from` through `to` is searched; of two
// points the nearer counts, or the farther with the far-side flag (from
// inside, the exit point, or the one behind with the flag).
class SphereSurface : public ReflectingSurface
{
public:
    SphereSurface(const Vec3f &centre, float radius, bool farSide = false)
        : ReflectingSurface(farSide)
        , m_centre(centre)
        , m_radius(radius)
    {
    }
    ~SphereSurface() override;

    const Vec3f &centre() const { return m_centre; }
    float radius() const { return m_radius; }

    float intersect(const Vec3f &from, const Vec3f &to, Vec3f &hit) const override;
    Vec3f normalAt(const Vec3f &point) const override;
    Vec3f projectOnto(const Vec3f &point) const override;
    SphereSurface *clone() const override;

private:
    SphereSurface(const SphereSurface &) = default;

    Vec3f m_centre;
    float m_radius;
};
