// The angle graduation of a sectorial image: the step by the fan's extent,
// the ticks on the arc or on the beams' edges with their labels, the limit
// of 100 ticks, the ranges that give no tick, the kept graduation, and the
// labels drawn on a canvas, negative ones moved left of their tick.
#include "views/scene/anglescale.h"
#include "views/scene/anglescalegeometry.h"

#include "views/framework/drawingcanvas.h"

#include "common/loggederrors.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QtMath>

#include <cmath>
#include <limits>

namespace anglescaletest {

AngleScaleGeometry fanOf(float firstAngle, float lastAngle, float radius = 100.0f, QPoint origin = QPoint(-150, -10))
{
    AngleScaleGeometry geometry;
    geometry.stepAngles = {firstAngle, 0.0f, lastAngle};
    geometry.shownAngles = geometry.stepAngles;
    geometry.beamCount = 3;
    geometry.origin = origin;
    geometry.radius = radius;
    return geometry;
}

// Straight beams from the origin of the plane at the given angles (degrees
// from the y axis), a beam's second edge one degree further.
QVector<FanBeamEdges> beamsAt(const QVector<double> &angles)
{
    QVector<FanBeamEdges> beams;
    for (double degrees : angles) {
        const double a = qDegreesToRadians(degrees);
        const double b = qDegreesToRadians(degrees + 1.0);
        beams.append(FanBeamEdges{{QPointF(0, 0), QPointF(std::sin(a), std::cos(a))},
                                  {QPointF(0, 0), QPointF(std::sin(b), std::cos(b))}});
    }
    return beams;
}

TEST(AngleScaleTest, choosesTheStepByTheFansExtent)
{
    const struct
    {
        double extent;
        int step;
    } cases[] = {{0.5, 1}, {10.0, 1}, {10.5, 2}, {25.0, 2}, {40.0, 5}, {90.0, 10}, {150.0, 20}, {300.0, 45}};
    for (const auto &c : cases)
        EXPECT_EQ(AngleScale::stepFor(c.extent), c.step) << "extent " << c.extent;
}

TEST(AngleScaleTest, placesTicksOnTheArcOutsideTheFanWithTheirAngles)
{
    AngleScale scale;
    const AngleScaleGeometry geometry = fanOf(-30.4f, 30.4f);
    scale.computeTicks(geometry);
    // Extent 60.8: step 10; the shown range rounds to 61 from -30.
    ASSERT_EQ(scale.ticks().size(), 7);
    for (int i = 0; i < scale.ticks().size(); ++i) {
        const AngleTick &tick = scale.ticks().at(i);
        const int degrees = -30 + 10 * i;
        EXPECT_EQ(tick.label, degrees);
        const double theta = qDegreesToRadians(double(degrees));
        EXPECT_NEAR(tick.x1, (100.0 + AngleScale::innerOffset) * std::sin(theta) + 150.0, 1e-3) << degrees;
        EXPECT_NEAR(tick.y1, (100.0 + AngleScale::innerOffset) * std::cos(theta) + 10.0, 1e-3) << degrees;
        EXPECT_NEAR(tick.x2, (100.0 + AngleScale::outerOffset) * std::sin(theta) + 150.0, 1e-3) << degrees;
        EXPECT_NEAR(tick.y2, (100.0 + AngleScale::outerOffset) * std::cos(theta) + 10.0, 1e-3) << degrees;
    }
}

TEST(AngleScaleTest, showsAtMostOneHundredTicksAndNoneForABackwardRange)
{
    const struct
    {
        const char *name;
        float shownLast;
        int ticks;
        bool error;
    } cases[] = {
        {"100 ticks", 99.0f, 100, false},
        {"101 ticks", 100.0f, 0, true},
        // The shown range runs back by exactly one step, or by more.
        {"count 0", -1.0f, 0, false},
        {"negative count", -30.0f, 0, false},
        {"one tick", 0.2f, 1, false},
    };
    for (const auto &c : cases) {
        AngleScale scale;
        scale.computeTicks(fanOf(-40.0f, 40.0f));
        ASSERT_FALSE(scale.ticks().isEmpty());
        AngleScaleGeometry geometry = fanOf(0.0f, 5.0f); // step 1
        geometry.shownAngles = {0.0f, c.shownLast};
        scale.computeTicks(geometry);
        EXPECT_EQ(scale.ticks().size(), c.ticks) << c.name;
        if (c.error) {
            EXPECT_TRUE(tookLoggedError(QStringLiteral("more than 100 angle ticks"))) << c.name;
        } else {
            EXPECT_TRUE(takeLoggedErrors().isEmpty()) << c.name;
        }
    }
}

TEST(AngleScaleTest, keepsItsTicksForAFanWithoutExtentOrWithNonFiniteNumbers)
{
    AngleScale scale;
    scale.computeTicks(fanOf(-20.0f, 20.0f));
    const int before = scale.ticks().size();
    ASSERT_GT(before, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AngleScaleGeometry noExtent = fanOf(12.0f, 12.0f);
    noExtent.stepAngles = {12.0f, 12.0f};
    AngleScaleGeometry backwards = fanOf(20.0f, -20.0f);
    AngleScaleGeometry noAngles;
    AngleScaleGeometry nanAngle = fanOf(-20.0f, nan);
    AngleScaleGeometry nanRadius = fanOf(-10.0f, 10.0f, nan);
    AngleScaleGeometry nanEdge = fanOf(-10.0f, 10.0f);
    nanEdge.beams = beamsAt({0.0});
    nanEdge.beams[0].second.direction.setX(std::numeric_limits<double>::infinity());
    for (const AngleScaleGeometry *geometry : {&noExtent, &backwards, &noAngles, &nanAngle, &nanRadius, &nanEdge}) {
        scale.computeTicks(*geometry);
        EXPECT_EQ(scale.ticks().size(), before);
        EXPECT_EQ(scale.ticks().first().label, -20);
    }
}

TEST(AngleScaleTest, putsTicksOnTheBeamEdgesWithEveryIndexWithinTheBeams)
{
    const struct
    {
        const char *name;
        QVector<double> beamAngles;
        float first;
        float last;
        int ticks;
        // The beam on whose first edge tick 1 lies, and the one on whose
        // second edge the last tick lies.
        int secondTickBeam;
        int lastTickBeam;
    } cases[] = {
        // Step 5 (the step angles span 40 degrees) over a shown range of 60
        // with 5 beams: 5/12 of a beam per tick; tick 11 would pass the last
        // beam, the last tick takes beam 3.
        {"five beams", {-20, -10, 0, 10, 20}, -30.0f, 30.0f, 13, 0, 3},
        // One beam: its first edge, and its second for the last tick.
        {"one beam", {5}, 0.0f, 20.0f, 5, 0, 0},
        // No shown range: one tick, no advance.
        {"no shown range", {-5, 5}, 0.0f, 0.3f, 1, 0, 0},
    };
    const int step = AngleScale::stepFor(40.0);
    for (const auto &c : cases) {
        AngleScale scale;
        AngleScaleGeometry geometry = fanOf(-20.0f, 20.0f, 50.0f, QPoint(0, 0));
        geometry.shownAngles = {c.first, c.last};
        geometry.beams = beamsAt(c.beamAngles);
        geometry.beamCount = c.beamAngles.size();
        scale.computeTicks(geometry);
        ASSERT_EQ(scale.ticks().size(), c.ticks) << c.name;
        const double inner = 50.0 + AngleScale::innerOffset;
        const AngleTick &lastTick = scale.ticks().last();
        const FanBeamEdge &lastEdge = geometry.beams.at(c.lastTickBeam).second;
        EXPECT_NEAR(lastTick.x1, lastEdge.direction.x() * inner, 1e-3) << c.name;
        EXPECT_NEAR(lastTick.y1, lastEdge.direction.y() * inner, 1e-3) << c.name;
        if (c.ticks > 2) {
            const FanBeamEdge &edge = geometry.beams.at(c.secondTickBeam).first;
            EXPECT_NEAR(scale.ticks().at(1).x2, edge.direction.x() * (50.0 + AngleScale::outerOffset), 1e-3) << c.name;
            // Past the last beam the ticks stay on it.
            const FanBeamEdge &lastFirst = geometry.beams.last().first;
            EXPECT_NEAR(scale.ticks().at(c.ticks - 2).x1, lastFirst.direction.x() * inner, 1e-3) << c.name;
        }
        EXPECT_EQ(lastTick.label, int(std::round(c.first)) + (c.ticks - 1) * step) << c.name;
    }
}

TEST(AngleScaleTest, placesLabelsBesideTheirTicksAndNegativeOnesFurtherLeft)
{
    const struct
    {
        const char *name;
        AngleTick tick;
        QPoint at;
    } cases[] = {
        // Outward to the right and down: right of the outer end, below it.
        {"right", {100, 50, 0, 108, 58, 0, 30}, QPoint(106, 73)},
        // Leftward: more room on the left; upward: above the outer end.
        {"left and up", {100, 50, 0, 90, 40, 0, 30}, QPoint(83, 43)},
        {"minus", {100, 50, 0, 108, 58, 0, -5}, QPoint(103, 73)},
        {"two-digit minus", {100, 50, 0, 108, 58, 0, -25}, QPoint(101, 73)},
        // An outer end on 0 divides by 1.
        {"outer end at 0", {4, 4, 0, 0, 0, 0, 0}, QPoint(-1, 5)},
        // A quotient that is not 0 scales the place.
        {"inner twice the outer", {20, 20, 0, 10, 10, 0, 0}, QPoint(1, 9)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AngleScale::labelPosition(c.tick), c.at) << c.name;
}

TEST(AngleScaleTest, drawsTheLabelsInItsColourAndRestoresTheCanvasFont)
{
    QObject owner;
    DrawingCanvas canvas(&owner, 300, 200);
    canvas.setFillColor(qRgb(0, 0, 0));
    canvas.clear();
    const QFont before = canvas.font();
    AngleScale scale;
    scale.setColor(qRgb(255, 255, 0));
    scale.computeTicks(fanOf(-30.0f, 30.0f, 80.0f, QPoint(-150, -20)));
    scale.draw(&canvas);
    scale.draw(nullptr);
    EXPECT_EQ(canvas.font(), before);

    canvas.lock();
    const QImage picture = canvas.image()->copy();
    canvas.unlock();
    // Ink of the label's colour (text is smoothed) right of and above each
    // label's baseline start.
    for (const AngleTick &tick : scale.ticks()) {
        const QPoint at = AngleScale::labelPosition(tick);
        bool inked = false;
        for (int y = at.y() - 12; y <= at.y() && !inked; ++y)
            for (int x = at.x(); x < at.x() + 20 && !inked; ++x)
                inked = picture.rect().contains(x, y) && qRed(picture.pixel(x, y)) > 128
                    && qGreen(picture.pixel(x, y)) > 128 && qBlue(picture.pixel(x, y)) == 0;
        EXPECT_TRUE(inked) << "label " << tick.label;
    }
}

} // namespace anglescaletest
