#pragma once

#include "support/reflectingsurface.h" // base class

// A plane through a point; the far-side flag does not apply to it. Only the
// segment from `from` to `to` is searched.
class PlaneSurface : public ReflectingSurface
{
public:
    // The normal has unit length.
    PlaneSurface(const Vec3f &origin, const Vec3f &normal, bool farSide = false)
        : ReflectingSurface(farSide)
        , m_origin(origin)
        , m_normal(normal)
    {
    }
    ~PlaneSurface() override;

    const Vec3f &origin() const { return m_origin; }
    const Vec3f &normal() const { return m_normal; }

    float intersect(const Vec3f &from, const Vec3f &to, Vec3f &hit) const override;
    Vec3f normalAt(const Vec3f &point) const override;
    Vec3f projectOnto(const Vec3f &point) const override;
    PlaneSurface *clone() const override;

private:
    PlaneSurface(const PlaneSurface &) = default;

    Vec3f m_origin;
    Vec3f m_normal;
};
