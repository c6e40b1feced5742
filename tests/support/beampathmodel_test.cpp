/*
 * Traces beams through a flat plate and a pipe wall and compares every path with vertices worked
 * out by hand. A model gets its walls when it is built, then a segment with start, end and length,
 * and only then is it traced; the tracer turns a vertex budget into a list of positions with the
 * distance covered so far. Most tests go through one helper that keeps this order. The rest cover
 * tracing from an origin before the start, what a copy or an assignment takes over, and budgets
 * too small for a path.
 */
#include "support/beampathmodel.h"

#include "support/cylindersurface.h"
#include "support/planesurface.h"

#include "vec3fexpectations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A plate 10 thick: the entry surface at y = 0, the back wall at y = -10.
BeamPathModel plate()
{
    // The second vector of each plane points into the material, towards the other wall. The model
    // receives newly allocated surfaces, which no test deletes itself.
    return BeamPathModel(
        {new PlaneSurface(Vec3f(0, 0, 0), Vec3f(0, -1, 0)), new PlaneSurface(Vec3f(0, -10, 0), Vec3f(0, 1, 0))}, 10.0);
}

// A pipe of outer radius 50 and wall 10 along z, the probe on top of it.
BeamPathModel pipe()
{
    // The axis lies 50 below the origin, so the outer surface passes through y = 0 and the inner
    // one through y = -10. A beam straight down from the origin therefore meets the walls at the
    // same depths as in the plate.
    const Vec3f centre(0, -50, 0);
    const Vec3f axisEnd(0, -50, 1000);
    return BeamPathModel(
        {new CylinderSurface(centre, axisEnd, 50.0f, true), new CylinderSurface(centre, axisEnd, 40.0f, false)}, 10.0);
}

// Sets the segment before tracing, since the tracer takes start, end and length from the model.
// The model is changed by this and keeps the segment afterwards.
PathPolyline trace(BeamPathModel &model, const Vec3f &start, const Vec3f &end, float length, int budget)
{
    model.setSegment(start, end, length);
    PathPolyline path;
    // The count works both ways: the budget goes in, and the number of vertices written comes out,
    // which must match the size of the path.
    int count = budget;
    model.traceBeamPath(count, path);
    EXPECT_EQ(count, path.size());
    return path;
}

// Distances are summed from the expected points, so each vertex must carry the whole way from the
// start and not just its last leg.
void expectPath(const PathPolyline &path, const std::vector<Vec3f> &points, const std::string &name)
{
    // A wrong size leaves this helper here, before the loop can index past the expected points.
    ASSERT_EQ(path.size(), int(points.size())) << name;
    double total = 0;
    for (int i = 0; i < path.size(); ++i) {
        expectNearVec3f(path[i].position, points[i], 1e-3f, name + " vertex " + std::to_string(i));
        if (i > 0)
            total += distance3D(points[i - 1], points[i]);
        EXPECT_NEAR(path[i].distance, total, 1e-3) << name << " vertex " << i;
    }
}

TEST(BeamPathModel, beamsFollowTheWallsOfThePart)
{
    const float s = 10.0f;
    struct Case
    {
        const char *name;
        BeamPathModel model;
        int mode;
        Vec3f start, end;
        float length;
        int budget;
        // In the zig-zag each full leg is sqrt(200), about 14.14. Three of them use 42.43 of the
        // 50, and the remaining 7.57 ends the path inside the plate near (35.36, -4.64). In the
        // pipe, 10 of the 15 go down to the inner wall and 5 come back, to y = -5.
        std::vector<Vec3f> path;
    } cases[] = {
        {"straight mode goes the whole length",
         plate(),
         2,
         Vec3f(0, 0, 0),
         Vec3f(3, -4, 0),
         10,
         30,
         {Vec3f(0, 0, 0), Vec3f(6, -8, 0)}},
        {"no walls, end nearer than the length",
         BeamPathModel(),
         0,
         Vec3f(0, 0, 0),
         Vec3f(3, -4, 0),
         10,
         30,
         {Vec3f(0, 0, 0), Vec3f(3, -4, 0)}},
        {"no walls, length nearer than the end",
         BeamPathModel(),
         0,
         Vec3f(0, 0, 0),
         Vec3f(6, -8, 0),
         5,
         30,
         {Vec3f(0, 0, 0), Vec3f(3, -4, 0)}},
        {"zig-zag through a plate",
         plate(),
         0,
         Vec3f(0, 0, 0),
         Vec3f(s, -s, 0),
         50,
         30,
         {Vec3f(0, 0, 0), Vec3f(10, -10, 0), Vec3f(20, 0, 0), Vec3f(30, -10, 0),
          Vec3f(30 + (50 - 3 * std::sqrt(200.0f)) / std::sqrt(2.0f),
                -10 + (50 - 3 * std::sqrt(200.0f)) / std::sqrt(2.0f), 0)}},
        {"the budget ends the path at the second wall",
         plate(),
         0,
         Vec3f(0, 0, 0),
         Vec3f(s, -s, 0),
         50,
         3,
         {Vec3f(0, 0, 0), Vec3f(10, -10, 0), Vec3f(20, 0, 0)}},
        {"too short to reach the back wall",
         plate(),
         0,
         Vec3f(0, 0, 0),
         Vec3f(s, -s, 0),
         7,
         30,
         {Vec3f(0, 0, 0), Vec3f(7 / std::sqrt(2.0f), -7 / std::sqrt(2.0f), 0)}},
        {"down the pipe wall and back",
         pipe(),
         0,
         Vec3f(0, 0, 0),
         Vec3f(0, -1, 0),
         15,
         30,
         {Vec3f(0, 0, 0), Vec3f(0, -10, 0), Vec3f(0, -5, 0)}},
    };
    // The reference is not const because setting the mode and tracing both change the case's
    // model.
    for (Case &c : cases) {
        c.model.setMode(c.mode);
        expectPath(trace(c.model, c.start, c.end, c.length, c.budget), c.path, c.name);
    }
}

TEST(BeamPathModel, anObliqueBeamInAPipeTouchesOnlyItsWalls)
{
    BeamPathModel model = pipe();
    const PathPolyline path = trace(model, Vec3f(0, 0, 0), Vec3f(10, -10, 3), 200, 30);
    ASSERT_GE(path.size(), 4);
    // The first vertex is the start and the last is wherever the length ran out, perhaps within
    // the wall, so only the turning points between them must lie on a surface.
    for (int i = 1; i + 1 < path.size(); ++i) {
        const Vec3f &p = path[i].position;
        // The pipe runs along z, so the radius is measured in x and y from the axis at y = -50;
        // the beam's drift in z does not count.
        const float radius = std::hypot(p.x(), p.y() + 50.0f);
        EXPECT_TRUE(std::abs(radius - 50.0f) < 1e-2f || std::abs(radius - 40.0f) < 1e-2f)
            << "vertex " << i << " at radius " << radius;
    }
    EXPECT_NEAR(path.last().distance, 200.0, 1e-2) << "the whole length is spent";
}

TEST(BeamPathModel, tracingFromAnOriginKeepsThePartBeyondTheStart)
{
    BeamPathModel model = plate();
    const PathPolyline direct = trace(model, Vec3f(0, 0, 0), Vec3f(10, -10, 0), 50, 30);

    // Origin and start coincide here, so nothing is cut off and the path must equal the direct
    // one.
    model.setSegment(Vec3f(0, 0, 0), Vec3f(10, -10, 0), 50);
    PathPolyline same;
    int count = 30;
    model.traceBeamPathFrom(Vec3f(0, 0, 0), count, same);
    ASSERT_EQ(same.size(), direct.size());
    for (int i = 0; i < same.size(); ++i) {
        expectNearVec3f(same[i].position, direct[i].position, 1e-3f, "from the start " + std::to_string(i));
        EXPECT_NEAR(same[i].distance, direct[i].distance, 1e-4) << i;
    }

    // Starting half-way to the back wall: the path from the origin, cut
    // where the start lies and renumbered from there.
    model.setSegment(Vec3f(5, -5, 0), Vec3f(10, -10, 0), 50);
    // The start lies about 7.07 from the origin. That part is dropped, the distances restart at 0
    // there, and the full 50 is still travelled beyond the cut.
    PathPolyline cut;
    count = 30;
    model.traceBeamPathFrom(Vec3f(0, 0, 0), count, cut);
    EXPECT_EQ(count, cut.size());
    ASSERT_GE(cut.size(), 3);
    expectNearVec3f(cut[0].position, Vec3f(5, -5, 0), 1e-3f, "cut");
    EXPECT_EQ(cut[0].distance, 0.0);
    expectNearVec3f(cut[1].position, Vec3f(10, -10, 0), 1e-3f, "first wall");
    EXPECT_NEAR(cut.last().distance, 50.0, 1e-3);
    // The call moves the model's own segment to the origin, so a caller that needs the old start
    // must set the segment again.
    expectNearVec3f(model.segment().start, Vec3f(0, 0, 0), 1e-3f, "the segment starts at the origin");
}

TEST(BeamPathModel, copiesOwnClonesOfTheWalls)
{
    BeamPathModel source = plate();
    source.setMode(1);
    source.setSegment(Vec3f(0, 0, 0), Vec3f(10, -10, 0), 50);
    BeamPathModel copy(source);
    EXPECT_EQ(copy.mode(), 1);
    EXPECT_EQ(copy.thickness(), 10.0);
    ASSERT_EQ(copy.surfaces().size(), 2);
    // Different pointers show that the walls were cloned, so neither model depends on the other's
    // surfaces staying alive.
    EXPECT_NE(copy.surfaces()[0], source.surfaces()[0]);
    // Copy construction takes over mode, thickness and walls but not the segment, so a copy needs
    // one set before it is traced.
    EXPECT_EQ(copy.segment().length, 0.0f) << "a copy has no segment of its own yet";
    trace(copy, Vec3f(0, 0, 0), Vec3f(10, -10, 0), 20, 30);

    BeamPathModel assigned;
    // Gives the target a segment of its own, to tell assignment apart from copying: the length 7
    // must survive, and not become the source's 50.
    assigned.setSegment(Vec3f(1, 2, 3), Vec3f(4, 5, 6), 7);
    assigned = source;
    EXPECT_EQ(assigned.segment().length, 7.0f) << "an assigned model keeps its segment";
    // Self-assignment must leave both walls in place; releasing the old walls before cloning the
    // source's would lose them.
    assigned = assigned;
    ASSERT_EQ(assigned.surfaces().size(), 2);

    const PathPolyline fromSource = trace(source, Vec3f(0, 0, 0), Vec3f(10, -10, 0), 50, 30);
    const PathPolyline fromAssigned = trace(assigned, Vec3f(0, 0, 0), Vec3f(10, -10, 0), 50, 30);
    // The five vertices are the start, three wall hits and the end. Both sizes are asserted
    // because the loop indexes up to 4.
    ASSERT_EQ(fromSource.size(), 5);
    ASSERT_EQ(fromAssigned.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fromAssigned[i].position, fromSource[i].position) << i;
}

TEST(BeamPathModel, aBudgetBelowTwoStillHoldsTheFirstLeg)
{
    BeamPathModel model = plate();
    // Budgets of -1, 0 and 1 act like 2: the start and the first wall are stored, and the count
    // comes back as 2. A caller must be ready for two vertices whatever it asked for.
    for (int budget : {-1, 0, 1, 2}) {
        const PathPolyline path = trace(model, Vec3f(0, 0, 0), Vec3f(10, -10, 0), 50, budget);
        ASSERT_EQ(path.size(), 2) << budget;
        expectNearVec3f(path[1].position, Vec3f(10, -10, 0), 1e-3f, "budget " + std::to_string(budget));
    }
}

} // namespace
