/*
 * Checks the geometry of planes, spheres and capped tubes as reflecting surfaces. The first test
 * drives them through the common base class, with a table of point pairs and the hit each should
 * give, and repeats each hit on a clone. The others call the concrete classes directly for the raw
 * ray parameters of a tube, the normals, the projections and the helper that builds a basis.
 */
#include "support/cylindersurface.h"
#include "support/planesurface.h"
#include "support/spheresurface.h"

#include "vec3fexpectations.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct HitCase
{
    const char *name;
    std::shared_ptr<ReflectingSurface> surface;
    // A plane is hit only between these two points, the end included. For spheres and tubes they
    // merely give a ray: from x = -20 towards -15 the sphere of radius 10 is hit at -10, beyond
    // the second point.
    Vec3f from, to;
    bool hits;
    // Left at its default for a miss, where it is not compared.
    Vec3f hit;
};

std::shared_ptr<ReflectingSurface> floorPlane()
{
    return std::make_shared<PlaneSurface>(Vec3f(0, 0, 0), Vec3f(0, 1, 0));
}

// The flag selects the other of the two crossings. From x = -20 the ray meets the sphere after 10
// and 30; the near side gives x = -10, the far side x = 10. From the centre the far side is the
// crossing behind the start.
std::shared_ptr<ReflectingSurface> sphere(bool farSide)
{
    return std::make_shared<SphereSurface>(Vec3f(0, 0, 0), 10.0f, farSide);
}

// A tube of radius 10 along z, its caps at z = -100 and z = 100.
std::shared_ptr<ReflectingSurface> tube(bool farSide = false)
{
    return std::make_shared<CylinderSurface>(Vec3f(0, 0, 0), Vec3f(0, 0, 100), 10.0f, farSide);
}

TEST(ReflectingSurfaces, segmentsMeetEachKindWhereTheGeometrySays)
{
    const HitCase cases[] = {
        {"plane crossed", floorPlane(), Vec3f(0, 5, 0), Vec3f(4, -5, 0), true, Vec3f(2, 0, 0)},
        {"plane met exactly at the end", floorPlane(), Vec3f(0, 5, 0), Vec3f(0, 0, 0), true, Vec3f(0, 0, 0)},
        {"plane beyond the end", floorPlane(), Vec3f(0, 5, 0), Vec3f(0, 1, 0), false, {}},
        {"plane behind the start", floorPlane(), Vec3f(0, 5, 0), Vec3f(0, 8, 0), false, {}},
        {"parallel to the plane", floorPlane(), Vec3f(0, 5, 0), Vec3f(9, 5, 0), false, {}},
        {"lying in the plane", floorPlane(), Vec3f(0, 0, 0), Vec3f(9, 0, 0), false, {}},
        {"sphere from outside", sphere(false), Vec3f(-20, 0, 0), Vec3f(-15, 0, 0), true, Vec3f(-10, 0, 0)},
        {"sphere from outside, far side", sphere(true), Vec3f(-20, 0, 0), Vec3f(-15, 0, 0), true, Vec3f(10, 0, 0)},
        {"sphere from inside", sphere(false), Vec3f(0, 0, 0), Vec3f(0, 1, 0), true, Vec3f(0, 10, 0)},
        {"sphere from inside, far side", sphere(true), Vec3f(0, 0, 0), Vec3f(0, 1, 0), true, Vec3f(0, -10, 0)},
        {"sphere behind", sphere(false), Vec3f(-20, 0, 0), Vec3f(-30, 0, 0), false, {}},
        {"sphere passed by", sphere(false), Vec3f(-20, 11, 0), Vec3f(-15, 11, 0), false, {}},
        {"tube wall from inside", tube(), Vec3f(0, 0, 0), Vec3f(0, -1, 0), true, Vec3f(0, -10, 0)},
        {"tube wall from outside", tube(), Vec3f(30, 0, 5), Vec3f(25, 0, 5), true, Vec3f(10, 0, 5)},
        {"tube wall from outside, far side", tube(true), Vec3f(30, 0, 5), Vec3f(25, 0, 5), true, Vec3f(-10, 0, 5)},
        {"tube missed", tube(), Vec3f(30, 20, 5), Vec3f(25, 20, 5), false, {}},
        {"tube beyond its caps", tube(), Vec3f(30, 0, 150), Vec3f(25, 0, 150), false, {}},
        {"along the axis inside", tube(), Vec3f(0, 0, 0), Vec3f(0, 0, 1), true, Vec3f(0, 0, 100)},
        {"along the axis outside the radius", tube(), Vec3f(20, 0, 0), Vec3f(20, 0, 1), false, {}},
        {"oblique through a cap", tube(), Vec3f(0, 0, 95), Vec3f(0, -1, 96), true, Vec3f(0, -5, 100)},
    };
    for (const HitCase &c : cases) {
        // Equals no expected hit, so a surface that reports a hit without writing the point is
        // noticed.
        Vec3f hit(7, 7, 7);
        const float distance = c.surface->intersect(c.from, c.to, hit);
        if (!c.hits) {
            // A miss is told by the return value alone; the hit point is not checked then.
            EXPECT_EQ(distance, ReflectingSurface::noHit) << c.name;
            continue;
        }
        expectNearVec3f(hit, c.hit, 1e-4f, c.name);
        // The result is a length, not a fraction of the segment: the crossed plane is met halfway,
        // at a distance of sqrt(29), about 5.39.
        EXPECT_NEAR(distance, distance3D(c.from, c.hit), 1e-4f) << c.name;
        // A copy answers exactly as the surface it was made from.
        std::unique_ptr<ReflectingSurface> copy(c.surface->clone());
        Vec3f copyHit;
        // Compared exactly, since a copy with the same data has to go through the same arithmetic.
        EXPECT_EQ(copy->intersect(c.from, c.to, copyHit), distance) << c.name;
        EXPECT_EQ(copy->farSide(), c.surface->farSide()) << c.name;
    }
}

TEST(ReflectingSurfaces, rayParametersOfATubeAreSorted)
{
    const CylinderSurface surface(Vec3f(0, 0, 0), Vec3f(0, 0, 100), 10.0f);
    struct Case
    {
        const char *name;
        // The directions have unit length, so the parameters are distances from the origin,
        // negative behind it.
        Vec3f origin, direction;
        int count;
        // Only the first count values are compared; the rest are fillers. Against the axis from z
        // = 50, the cap at z = 100 lies at -50 and the one at z = -100 at 150, so the order
        // follows the ray and not the caps.
        double t0, t1;
    } cases[] = {
        {"along the axis", Vec3f(0, 0, 0), Vec3f(0, 0, 1), 2, -100, 100},
        {"against the axis", Vec3f(0, 0, 50), Vec3f(0, 0, -1), 2, -50, 150},
        {"across the axis", Vec3f(-20, 0, 0), Vec3f(1, 0, 0), 2, 10, 30},
        {"tangent", Vec3f(-20, 10, 0), Vec3f(1, 0, 0), 1, 20, 0},
        {"across, beyond the caps", Vec3f(-20, 0, 101), Vec3f(1, 0, 0), 0, 0, 0},
        // Leaves through the wall first (t = 10 sqrt 2), then crosses the
        // cap plane at t = 90 sqrt 2 outside the disc.
        {"oblique from inside", Vec3f(0, 0, 0), Vec3f(0, 0.70710678f, 0.70710678f), 2, -14.142136, 14.142136},
        {"oblique through a cap and the wall", Vec3f(0, 0, 95), Vec3f(0, -0.70710678f, 0.70710678f), 2, -14.142136,
         7.0710678},
    };
    for (const auto &c : cases) {
        const CylinderSurface::RayParameters p = surface.rayParameters(c.origin, c.direction);
        // Stops the test on a wrong count, because the parameters read next are meaningful only up
        // to it.
        ASSERT_EQ(p.count, c.count) << c.name;
        if (c.count > 0) {
            EXPECT_NEAR(p.t[0], c.t0, 1e-3) << c.name;
        }
        if (c.count > 1) {
            EXPECT_NEAR(p.t[1], c.t1, 1e-3) << c.name;
        }
    }
}

TEST(ReflectingSurfaces, normalsAndNearestPoints)
{
    const PlaneSurface plane(Vec3f(0, -5, 0), Vec3f(0, 1, 0));
    expectNearVec3f(plane.normalAt(Vec3f(3, -5, 2)), Vec3f(0, 1, 0), 1e-4f, "plane normal");
    // The point moves 12 along the normal, from y = 7 down to the plane at y = -5.
    expectNearVec3f(plane.projectOnto(Vec3f(3, 7, 2)), Vec3f(3, -5, 2), 1e-4f, "plane projection");

    // The second argument is a point on the axis, not a direction: the axis runs along z at y =
    // -50, and radius 50 puts the top of the wall at y = 0.
    const CylinderSurface cylinder(Vec3f(0, -50, 0), Vec3f(0, -50, 1000), 50.0f);
    expectNearVec3f(cylinder.axisPoint(Vec3f(3, 0, 20)), Vec3f(0, -50, 20), 1e-4f, "axis point");
    expectNearVec3f(cylinder.normalAt(Vec3f(0, 0, 20)), Vec3f(0, 1, 0), 1e-4f, "cylinder normal");
    expectNearVec3f(cylinder.projectOnto(Vec3f(0, 10, 20)), Vec3f(0, 0, 20), 1e-4f, "cylinder projection");

    const SphereSurface ball(Vec3f(1, 1, 1), 2.0f);
    expectNearVec3f(ball.normalAt(Vec3f(1, 3, 1)), Vec3f(0, 1, 0), 1e-4f, "sphere normal");
    // The point lies 8 from the centre along z and is pulled in to the radius 2, so z becomes 1 +
    // 2 = 3.
    expectNearVec3f(ball.projectOnto(Vec3f(1, 1, 9)), Vec3f(1, 1, 3), 1e-4f, "sphere projection");

    // The basis may be turned freely about the given unit vector, so lengths and right angles are
    // checked instead of fixed components.
    const auto basis = orthonormalBasis(Vec3f(0.6f, 0.0f, 0.8f));
    EXPECT_NEAR(basis.first.norm(), 1.0f, 1e-6f);
    EXPECT_NEAR(basis.second.norm(), 1.0f, 1e-6f);
    EXPECT_NEAR(basis.first.dot(Vec3f(0.6f, 0.0f, 0.8f)), 0.0f, 1e-6f);
    EXPECT_NEAR(basis.first.dot(basis.second), 0.0f, 1e-6f);
}

} // namespace
