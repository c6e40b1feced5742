#pragma once

#include "support/pathpolyline.h" // Vec3f is passed by value

// A wall of the inspected part that a traced beam meets and is reflected
// by. Surfaces are immutable once made; clone is the way to copy one.
class ReflectingSurface
{
public:
    // What intersect returns when the segment meets nothing: the tracer
    // never accepts a negative distance.
    static constexpr float noHit = -1.0f;

    explicit ReflectingSurface(bool farSide = false)
        : m_farSide(farSide)
    {
    }
    virtual ~ReflectingSurface();

    // Where a surface is met twice, whether the farther point counts.
    bool farSide() const { return m_farSide; }

    // The distance from `from` to where the path from `from` towards `to`
    // meets the surface, the point written to hit; noHit when it does not.
    virtual float intersect(const Vec3f &from, const Vec3f &to, Vec3f &hit) const = 0;
    // The unit normal at a point of the surface.
    virtual Vec3f normalAt(const Vec3f &point) const = 0;
    // The nearest point of the surface; the point itself by default.
    virtual Vec3f projectOnto(const Vec3f &point) const;
    // The nearest point of the surface's axis; the point itself for a
    // surface without an axis.
    virtual Vec3f axisPoint(const Vec3f &point) const;
    virtual ReflectingSurface *clone() const = 0;

protected:
    ReflectingSurface(const ReflectingSurface &) = default;
    ReflectingSurface &operator=(const ReflectingSurface &) = delete;

private:
    bool m_farSide;
};
