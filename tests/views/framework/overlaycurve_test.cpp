// The overlay curve lands on the pixels of its data points by the ranges of
// the two sides, replaces whatever overlay the view held, and refuses a side
// without extent.
#include "views/framework/overlaycurve.h"
#include "views/framework/viewgeometry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace overlaycurvetest {

TEST(OverlayCurveTest, pointsBecomePixelsOfTheSideRanges)
{
    struct Case
    {
        const char *name;
        // Each range names the data value at pixel 0 and the one at the far edge, in that order,
        // so the first may be the larger.
        OverlayCurve::SideRange side1, side2;
        QVector<QPointF> points;
        QPolygon expected;
    };
    // A 200 x 100 view; side 1 across, side 2 down.
    const Case cases[] = {
        {"ranges from 0",
         {0.0f, 50.0f},
         {0.0f, 20.0f},
         {QPointF(0, 0), QPointF(25, 10), QPointF(50, 20)},
         QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(100, 50), QPoint(200, 100)})},
        {"offset ranges",
         {10.0f, 20.0f},
         {-5.0f, 5.0f},
         {QPointF(12.5, 0), QPointF(10, -5)},
         QPolygon(QVector<QPoint>{QPoint(50, 50), QPoint(0, 0)})},
        {"descending side", {50.0f, 0.0f}, {0.0f, 20.0f}, {QPointF(40, 5)}, QPolygon(QVector<QPoint>{QPoint(40, 25)})},
        {"outside the ranges",
         {0.0f, 50.0f},
         {0.0f, 20.0f},
         {QPointF(-25, 40)},
         QPolygon(QVector<QPoint>{QPoint(-100, 200)})},
        {"no points", {0.0f, 50.0f}, {0.0f, 20.0f}, {}, QPolygon()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A pixel is (value - start) / (end - start) times the size of the view. With the range 10
        // to 20 over 200 pixels, 12.5 gives 0.25 and so 50; with 50 down to 0, 40 gives 0.2 and so
        // 40. Nothing is clamped: -25 in 0 to 50 lands on -100.
        EXPECT_EQ(OverlayCurve::pixels(c.points, c.side1, c.side2, 200, 100), c.expected);
    }
}

TEST(OverlayCurveTest, aSideWithoutExtentIsRefused)
{
    const QVector<QPointF> points{QPointF(1, 1)};
    // Equal ends would make the divisor of the scaling zero. Each side is tried alone, with the
    // other one valid.
    EXPECT_THROW(OverlayCurve::pixels(points, {3.0f, 3.0f}, {0.0f, 1.0f}, 10, 10), std::invalid_argument);
    EXPECT_THROW(OverlayCurve::pixels(points, {0.0f, 1.0f}, {-2.0f, -2.0f}, 10, 10), std::invalid_argument);
}

TEST(OverlayCurveTest, theStoredCurveIsTheOnlyOverlay)
{
    ViewGeometry geometry;
    // Two entries beforehand, so that appending or replacing only the first would be noticed.
    geometry.polygons = {QPolygon(QVector<QPoint>{QPoint(1, 1)}), QPolygon(QVector<QPoint>{QPoint(2, 2)})};
    geometry.polygonColors = {0xFF112233, 0xFF445566};

    // An empty curve is still stored as one entry, which keeps polygons and colours equally long.
    OverlayCurve::store(geometry, QPolygon(), OverlayCurve::color());
    ASSERT_EQ(geometry.polygons.size(), 1);
    EXPECT_TRUE(geometry.polygons.first().isEmpty());
    ASSERT_EQ(geometry.polygonColors.size(), 1);
    // fromRgba keeps the alpha of 64; the QColor constructor that takes a QRgb would drop it.
    EXPECT_EQ(QColor::fromRgba(geometry.polygonColors.first()), QColor(0, 255, 0, 64));

    const QPolygon curve(QVector<QPoint>{QPoint(3, 4), QPoint(5, 6)});
    OverlayCurve::store(geometry, curve, Qt::red);
    EXPECT_EQ(geometry.polygons, QList<QPolygon>{curve});
    EXPECT_EQ(geometry.polygonColors, QList<QRgb>{QColor(Qt::red).rgba()});
}

} // namespace overlaycurvetest
