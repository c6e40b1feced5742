#pragma once

#include "support/reflectingsurface.h" // base class

#include <utility>

// Two unit vectors perpendicular to the unit vector a and to each other.
std::pair<Vec3f, Vec3f> orthonormalBasis(const Vec3f &a);

// A finite cylinder closed by two flat caps perpendicular to its axis. The
// axis runs through the centre towards axisEnd; the caps lie
// cylinderHalfLengthFactor * |axisEnd - centre| on either side of the
// centre. The whole ray from `from` through `to` is searched, beyond
// cylinderHalfLengthFactor; of two points the nearer counts, or the
// farther with the far-side flag.
class CylinderSurface : public ReflectingSurface
{
public:
    // Also the smallest ray parameter kept: the wall just left is not met
    // again at the start of the next leg.
    static constexpr float cylinderHalfLengthFactor = 1.0f;
    // A ray whose direction has at least this cosine with the axis runs
    // along it.
    static constexpr float axisParallelLimit = 0.99999f;
    // A cosine at most this is perpendicular; a discriminant at most this is
    // a tangent.
    static constexpr float tangentEpsilon = 1e-6f;

    // The ray parameters where a ray meets the cylinder, ascending.
    struct RayParameters
    {
        int count = 0;
        double t[2] = {0.0, 0.0};
    };

    CylinderSurface(const Vec3f &centre, const Vec3f &axisEnd, float radius, bool farSide = false)
        : ReflectingSurface(farSide)
        , m_centre(centre)
        , m_axisEnd(axisEnd)
        , m_radius(radius)
    {
    }
    ~CylinderSurface() override;

    const Vec3f &centre() const { return m_centre; }
    const Vec3f &axisEnd() const { return m_axisEnd; }
    float radius() const { return m_radius; }

    // direction has unit length.
    RayParameters rayParameters(const Vec3f &origin, const Vec3f &direction) const;

    float intersect(const Vec3f &from, const Vec3f &to, Vec3f &hit) const override;
    Vec3f normalAt(const Vec3f &point) const override;
    Vec3f projectOnto(const Vec3f &point) const override;
    Vec3f axisPoint(const Vec3f &point) const override;
    CylinderSurface *clone() const override;

private:
    CylinderSurface(const CylinderSurface &) = default;

    Vec3f m_centre;
    Vec3f m_axisEnd;
    float m_radius;
};
