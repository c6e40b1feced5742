// The part-profile overlay's lines and arcs: a surface line per leg and one
// at the bottom, the weld outline in every leg, mirrored in every second
// leg and left to right for a reversed weld, the centre line only with a
// weld, and the curved bevels' arcs, none for a radius of 0 and a quarter
// turn at most for an offset beyond the radius.
#include "views/scene/partprofileoutline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace partprofileoutlinetest {

constexpr double kT = 20.0;
constexpr double kCentre = 50.0;
constexpr double kGap = 2.0;
constexpr double kHeight = 6.0;
constexpr double kAngle = 45.0;

PartProfileOutline outlineOf(int legs, int weldKind, bool curved = false)
{
    PartProfileOutline outline;
    outline.left = -10.0;
    outline.top = -5.0;
    outline.width = 120.0;
    outline.height = 100.0;
    outline.thickness = kT;
    outline.legs = legs;
    outline.weld.kind = weldKind;
    outline.weld.curved = curved;
    outline.weld.rootGap = kGap;
    for (WeldBevelShape &bevel : outline.weld.bevels) {
        bevel.height = kHeight;
        bevel.angle = kAngle;
    }
    outline.weldCentre = kCentre;
    outline.centreLine = true;
    return outline;
}

QVector<double> surfaceDepths(const PartProfileOutline &outline)
{
    QVector<double> depths;
    for (const QLineF &line : outline.lines())
        if (line.x1() == -10.0 && line.x2() == 110.0 && line.y1() == line.y2())
            depths << line.y1();
    return depths;
}

TEST(PartProfileOutlineTest, repeatsTheSurfaceAndTheWeldForEveryLegMirroringEverySecond)
{
    PartProfileOutline outline = outlineOf(3, 3);
    outline.build();
    EXPECT_EQ(surfaceDepths(outline), (QVector<double>{0.0, kT, 2 * kT, 3 * kT}));
    // The centre line, then per leg the surface, four bevels and two root
    // faces, then the bottom surface.
    ASSERT_EQ(outline.lines().size(), 1 + 3 * 7 + 1);
    EXPECT_EQ(outline.lines().first(), QLineF(kCentre, -5.0, kCentre, 95.0));
    const double spread = kHeight * std::tan(kAngle * PartProfileOutline::radiansPerDegree);
    // The top-left bevel of each leg: from the surface to the root, the
    // second leg's drawn from the leg's bottom.
    const double surfaces[] = {0.0, 2 * kT, 2 * kT};
    const double roots[] = {kHeight, 2 * kT - kHeight, 2 * kT + kHeight};
    for (int leg = 0; leg < 3; ++leg) {
        const QLineF bevel = outline.lines().at(1 + leg * 7 + 1);
        EXPECT_NEAR(bevel.x1(), kCentre - kGap / 2 - spread, 1e-9) << "leg " << leg;
        EXPECT_NEAR(bevel.y1(), surfaces[leg], 1e-9) << "leg " << leg;
        EXPECT_NEAR(bevel.x2(), kCentre - kGap / 2, 1e-9) << "leg " << leg;
        EXPECT_NEAR(bevel.y2(), roots[leg], 1e-9) << "leg " << leg;
    }
    EXPECT_TRUE(outline.arcs().isEmpty());
}

TEST(PartProfileOutlineTest, withoutAWeldDrawsSurfaceLinesOnly)
{
    const struct
    {
        int legs;
        QVector<double> depths;
    } cases[] = {{1, {0.0, kT}}, {3, {0.0, kT, 2 * kT, 3 * kT}}, {0, {0.0}}};
    for (const auto &c : cases) {
        PartProfileOutline outline = outlineOf(c.legs, 0);
        outline.build();
        EXPECT_EQ(surfaceDepths(outline), c.depths) << c.legs << " legs";
        EXPECT_EQ(outline.lines().size(), c.depths.size()) << c.legs << " legs: no centre line";
        EXPECT_TRUE(outline.arcs().isEmpty());
    }
}

TEST(PartProfileOutlineTest, aReversedWeldSwapsLeftAndRight)
{
    PartProfileOutline outline = outlineOf(1, 3);
    outline.weld.bevels[0].height = 3.0;
    outline.weldReversed = true;
    outline.build();
    // The top-left bevel lies right of the centre.
    const QLineF bevel = outline.lines().at(2);
    EXPECT_GT(bevel.x1(), kCentre);
    EXPECT_DOUBLE_EQ(bevel.y2(), 3.0);
}

TEST(PartProfileOutlineTest, curvedBevelsGetArcsWithTheirSpanBoundedByAQuarterTurn)
{
    const struct
    {
        const char *name;
        double radius;
        double offset;
        int arcs;
        int span;
    } cases[] = {
        {"offset half the radius", 4.0, 2.0, 4, 30 * 16},
        {"offset beyond the radius", 4.0, 9.0, 4, 90 * 16},
        {"offset below the centre", 4.0, -2.0, 4, -30 * 16},
        {"radius 0", 0.0, 2.0, 0, 0},
    };
    for (const auto &c : cases) {
        PartProfileOutline outline = outlineOf(1, 4, true);
        for (WeldBevelShape &bevel : outline.weld.bevels) {
            bevel.radius = c.radius;
            bevel.offset = c.offset;
        }
        outline.build();
        ASSERT_EQ(outline.arcs().size(), c.arcs) << c.name;
        if (c.arcs == 0)
            continue;
        // The first arc is the top-left one: from the left, up to the
        // surface, that is clockwise on the scene.
        const OverlayArc &arc = outline.arcs().first();
        EXPECT_EQ(arc.startAngle, 180 * 16) << c.name;
        EXPECT_EQ(arc.spanAngle, -c.span) << c.name;
        EXPECT_EQ(arc.rect.size(), QSizeF(8.0, 8.0)) << c.name;
        EXPECT_DOUBLE_EQ(arc.rect.center().y(), c.offset) << c.name;
        // The bottom-left arc of the same leg turns the other way.
        EXPECT_EQ(outline.arcs().at(1).spanAngle, c.span) << c.name;
    }
}

} // namespace partprofileoutlinetest
