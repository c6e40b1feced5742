// The lines of a dimension annotation: where the extension lines, ticks and
// main line of a linear dimension go; on which side an angular dimension's
// centre and arc lie; that a radius too short for the chord fails; and that
// a half circle keeps a finite label and an arc off its chord.
#include "scene3d/dimensions/view3ddimensionline.h"

#include <vtkActor.h>
#include <vtkArcSource.h>
#include <vtkLineSource.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace dimensionlinetest {

template <typename Source>
std::vector<Vec3f> pointsOf(Source *source)
{
    source->Update();
    std::vector<Vec3f> points;
    vtkPolyData *output = source->GetOutput();
    for (vtkIdType i = 0; i < output->GetNumberOfPoints(); ++i) {
        double p[3];
        output->GetPoint(i, p);
        points.emplace_back(float(p[0]), float(p[1]), float(p[2]));
    }
    return points;
}

testing::AssertionResult near(const Vec3f &seen, const Vec3f &expected, float tolerance = 1e-4f)
{
    if ((seen - expected).norm() <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << seen.transpose() << ") is not (" << expected.transpose() << ")";
}

testing::AssertionResult segmentIs(const std::vector<Vec3f> &points, const Vec3f &from, const Vec3f &to)
{
    if (points.size() != 2)
        return testing::AssertionFailure() << points.size() << " points, not 2";
    if (!near(points[0], from) || !near(points[1], to))
        return testing::AssertionFailure() << "(" << points[0].transpose() << ") to (" << points[1].transpose()
                                           << "), not (" << from.transpose() << ") to (" << to.transpose() << ")";
    return testing::AssertionSuccess();
}

TEST(View3DDimensionLineTest, aLinearDimensionDrawsItsFivePiecesBesideTheMeasuredPoints)
{
    View3DDimensionLine line;
    line.setVisible(false);
    const Vec3f anchor = line.placeLinear(Vec3f(0, 0, 0), Vec3f(0, -20, 0), Vec3f(15, 0, 0));
    EXPECT_TRUE(near(anchor, Vec3f(15, -10, 0)));
    EXPECT_TRUE(segmentIs(pointsOf(line.extension1()), Vec3f(0, 0, 0), Vec3f(15, 0, 0)));
    EXPECT_TRUE(segmentIs(pointsOf(line.extension2()), Vec3f(0, -20, 0), Vec3f(15, -20, 0)));
    EXPECT_TRUE(segmentIs(pointsOf(line.tick1()), Vec3f(16, 0, 0), Vec3f(14, 0, 0)));
    EXPECT_TRUE(segmentIs(pointsOf(line.tick2()), Vec3f(16, -20, 0), Vec3f(14, -20, 0)));
    EXPECT_TRUE(segmentIs(pointsOf(line.mainLine()), Vec3f(15, 0, 0), Vec3f(15, -20, 0)));
    EXPECT_TRUE(line.isVisible());
    ASSERT_EQ(line.entryCount(), 5);
    const double widths[] = {1, 1, 3, 3, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(line.vtkObjectAt(i)->GetProperty()->GetLineWidth(), widths[i]) << "entry " << i;
        EXPECT_FALSE(line.vtkObjectAt(i)->GetPickable()) << "entry " << i;
        EXPECT_TRUE(line.vtkObjectAt(i)->GetVisibility()) << "entry " << i;
    }
}

TEST(View3DDimensionLineTest, ticksRunAlongXOnlyForOffsetsOutsideTheBand)
{
    const struct
    {
        float x;
        Vec3f tick;
    } cases[] = {
        {15.0f, Vec3f::UnitX()}, {-15.0f, Vec3f::UnitX()}, {0.5f, Vec3f::UnitY()},
        {-0.5f, Vec3f::UnitY()}, {0.0f, Vec3f::UnitY()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(View3DDimensionLine::tickDirection(Vec3f(c.x, 7, -3)), c.tick);
        View3DDimensionLine line;
        line.placeLinear(Vec3f(0, 0, 0), Vec3f(0, 0, 10), Vec3f(c.x, 0, 0));
        EXPECT_TRUE(segmentIs(pointsOf(line.tick1()), Vec3f(c.x, 0, 0) + c.tick, Vec3f(c.x, 0, 0) - c.tick));
    }
}

// An arc of radius 20 over the chord from (-10, 0, 0) to (10, 0, 0) about z:
// the centre lies 17.32 from the chord on the reference point's side, the
// arc bulges to the other side, and the label sits on the arc's middle.
TEST(View3DDimensionLineTest, theReferencePointPicksTheSideOfTheArcCentre)
{
    const float h = std::sqrt(400.0f - 100.0f);
    const struct
    {
        const char *what;
        Vec3f reference;
        Vec3f offset;
        Vec3f centre;
        Vec3f anchor;
    } cases[] = {
        {"reference above", Vec3f(0, 5, 0), Vec3f::Zero(), Vec3f(0, h, 0), Vec3f(0, h - 20, 0)},
        {"reference below", Vec3f(3, -5, 0), Vec3f::Zero(), Vec3f(0, -h, 0), Vec3f(0, 20 - h, 0)},
        {"pushed out along the radii", Vec3f(0, 5, 0), Vec3f(4, 0, 0), Vec3f(0, h, 0), Vec3f(0, h - 24, 0)},
        {"lifted along the axis", Vec3f(0, 5, 0), Vec3f(0, 0, 2), Vec3f(0, h, 2), Vec3f(0, h - 20, 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        View3DDimensionLine line;
        const Vec3f anchor =
            line.placeAngular(Vec3f(-10, 0, 0), Vec3f(10, 0, 0), c.offset, {20.0, c.reference, Vec3f::UnitZ()});
        double centre[3];
        line.mainLine()->GetCenter(centre);
        EXPECT_TRUE(near(Vec3f(float(centre[0]), float(centre[1]), float(centre[2])), c.centre));
        EXPECT_TRUE(near(anchor, c.anchor, 1e-3f));
        const std::vector<Vec3f> arc = pointsOf(line.mainLine());
        ASSERT_EQ(arc.size(), 101u);
        EXPECT_TRUE(near(arc.front(),
                         Vec3f(-10, 0, 0) + c.offset.z() * Vec3f::UnitZ()
                             + c.offset.x() * (Vec3f(-10, 0, 0) - c.centre).normalized(),
                         1e-3f));
        EXPECT_TRUE(near(arc[50], c.anchor, 1e-3f));
        const float radius = (arc.front() - c.centre).norm();
        for (const Vec3f &p : arc)
            ASSERT_NEAR((p - c.centre).norm(), radius, 1e-3f);
        // The ticks run along the radii.
        const std::vector<Vec3f> tick = pointsOf(line.tick1());
        EXPECT_NEAR(std::abs((tick[0] - tick[1]).normalized().dot((arc.front() - c.centre).normalized())), 1.0f, 1e-5f);
    }
}

TEST(View3DDimensionLineTest, aRadiusBelowHalfTheChordFailsToTheCaller)
{
    View3DDimensionLine line;
    EXPECT_THROW(
        line.placeAngular(Vec3f(-10, 0, 0), Vec3f(10, 0, 0), Vec3f::Zero(), {9.0, Vec3f(0, 5, 0), Vec3f::UnitZ()}),
        std::runtime_error);
}

// At a chord equal to the diameter the chord's middle is the centre; the
// label and the arc's middle stay where they go for a chord a little shorter.
TEST(View3DDimensionLineTest, aHalfCircleKeepsAFiniteLabelAndAnArcOffItsChord)
{
    for (const Vec3f &reference : {Vec3f(0, 5, 0), Vec3f(0, -5, 0)}) {
        SCOPED_TRACE(reference.y());
        View3DDimensionLine nearly;
        const Vec3f almost =
            nearly.placeAngular(Vec3f(-10, 0, 0), Vec3f(10, 0, 0), Vec3f::Zero(), {10.001, reference, Vec3f::UnitZ()});
        View3DDimensionLine line;
        const Vec3f anchor =
            line.placeAngular(Vec3f(-10, 0, 0), Vec3f(10, 0, 0), Vec3f::Zero(), {10.0, reference, Vec3f::UnitZ()});
        ASSERT_TRUE(anchor.allFinite());
        const Vec3f middle(0, reference.y() > 0 ? -10.0f : 10.0f, 0);
        EXPECT_TRUE(near(anchor, middle, 1e-3f));
        EXPECT_TRUE(near(almost, middle, 0.2f));
        const std::vector<Vec3f> arc = pointsOf(line.mainLine());
        ASSERT_EQ(arc.size(), 101u);
        EXPECT_TRUE(near(arc[50], middle, 1e-3f));
        EXPECT_TRUE(near(arc.back(), Vec3f(10, 0, 0), 1e-3f));
    }
}

} // namespace dimensionlinetest
