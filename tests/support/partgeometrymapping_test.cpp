// The part-geometry mapping of one beam in a pipe wall: the path of a depth,
// the depth the beam reaches, the unfolding of its legs, and equality.

#include "support/partgeometrymapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace partgeometrymappingtest {

// A wall 10 thick on an outer radius 100: beams steeper than
// asin(0.9) reach the inner wall.
PartGeometryMapping beam(double angle, double thickness = 10.0)
{
    return PartGeometryMapping(thickness, 100.0, angle, 2.0, 50.0, Point2D(0.0, 1.0), Point2D(10.0, 21.0));
}

TEST(PartGeometryMapping, aBeamReachesTheInnerWallOrTheDeepestPointOfItsChord)
{
    const PartGeometryMapping steep = beam(0.5);
    EXPECT_TRUE(steep.stopsAtInnerWall());
    EXPECT_EQ(steep.depthLimit(), 10.0);
    const PartGeometryMapping grazing = beam(1.3);
    EXPECT_FALSE(grazing.stopsAtInnerWall());
    EXPECT_DOUBLE_EQ(grazing.depthLimit(), 100.0 * (1.0 - std::sin(1.3)));
    EXPECT_EQ(grazing.start(), 2.0);
    EXPECT_EQ(grazing.range(), 50.0);
    EXPECT_DOUBLE_EQ(grazing.map(5.0), 11.0) << "single values follow the linear base";
}

TEST(PartGeometryMapping, thePathOfADepthFollowsTheBeamThroughTheCurvedWall)
{
    EXPECT_EQ(beam(0.0).pathOfDepth(7.5), 7.5);
    const double angle = 0.5;
    const PartGeometryMapping mapping = beam(angle);
    for (double depth : {1.0, 5.0, 9.0}) {
        // The point at that path along the beam from the entry point (0, 100)
        // lies at radius 100 - depth.
        const double path = mapping.pathOfDepth(depth);
        const double x = path * std::sin(angle);
        const double y = 100.0 - path * std::cos(angle);
        EXPECT_NEAR(std::hypot(x, y), 100.0 - depth, 1e-9) << depth;
        EXPECT_GT(path, depth);
    }
    const QList<double> shallow{1.0, 5.0, 9.0};
    const QList<double> mapped = mapping.mapList(shallow);
    ASSERT_EQ(mapped.size(), 3);
    EXPECT_DOUBLE_EQ(mapped[1], mapping.pathOfDepth(5.0));
    const QList<double> tooDeep{1.0, 12.0, 3.0};
    EXPECT_EQ(mapping.mapList(tooDeep), tooDeep);
    EXPECT_TRUE(mapping.mapList({}).isEmpty());
}

TEST(PartGeometryMapping, foldedValuesUnfoldOverTheLegsOfTheBeam)
{
    const double angle = 1.3;
    const PartGeometryMapping grazing = beam(angle);
    const double a = 100.0 * std::cos(angle);
    QList<double> values{0.0, a / 2, a, a / 2, 0.0, a / 2, a};
    grazing.unfoldSkips(values);
    const QList<double> unfolded{0.0, a / 2, a, 1.5 * a, 2 * a, 2.5 * a, 3 * a};
    ASSERT_EQ(values.size(), unfolded.size());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], unfolded[i], 1e-9) << i;

    // A leg to the inner wall: from the outer wall to radius 90 along the beam.
    const double steepAngle = 0.5;
    const double halfChord = 100.0 * std::cos(steepAngle);
    const double leg = halfChord - std::sqrt(halfChord * halfChord - 190.0 * 10.0);
    QList<double> steep{0.0, leg, 0.0};
    beam(steepAngle).unfoldSkips(steep);
    EXPECT_NEAR(steep[2], 2 * leg, 1e-9);
    EXPECT_NEAR(beam(steepAngle).pathOfDepth(10.0), leg, 1e-9) << "the leg ends on the inner wall";
}

TEST(PartGeometryMapping, mappingsAreEqualOnlyForTheSameInputs)
{
    const PartGeometryMapping mapping = beam(0.5);
    const PartGeometryMapping same = beam(0.5);
    const PartGeometryMapping otherAngle = beam(0.6);
    const PartGeometryMapping otherWall = beam(0.5, 12.0);
    const LinearMapping line(Point2D(0.0, 1.0), Point2D(10.0, 21.0));
    EXPECT_TRUE(mapping.equals(&same));
    EXPECT_FALSE(mapping.equals(&otherAngle));
    EXPECT_FALSE(mapping.equals(&otherWall));
    EXPECT_FALSE(mapping.equals(&line));
    EXPECT_FALSE(line.equals(&mapping));
    EXPECT_FALSE(mapping.equals(nullptr));
}

} // namespace partgeometrymappingtest
