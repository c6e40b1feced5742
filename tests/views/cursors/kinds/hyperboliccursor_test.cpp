// The hyperbola cursor on a view whose points reach their pixels through
// the world strategy over the view's ranges: its places on the diagonal of
// the ranges, a restored cursor that keeps its own, its hit areas by layout
// mode, and its curve in pixels near the left edge of the view.
#include "views/cursors/kinds/hyperboliccursor.h"

#include "../testcursor.h"

#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "common/loggederrors.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace hyperboliccursortest {

using hmi::param::ParamLocker;

constexpr int canvasWidth = 200;
constexpr int canvasHeight = 100;
// Half a unit a pixel along both sides, the low ends on pixel 0.
constexpr float xLow = 0.0f;
constexpr float xHigh = 100.0f;
constexpr float zLow = 0.0f;
constexpr float zHigh = 50.0f;
constexpr int handleSize = 4;
constexpr QRgb background = 0xFF000000;

// The pixel of (x, z) as the world strategy gives it.
QPoint expectedPixel(double x, double z)
{
    const double unitsX = (double(xHigh) - xLow) / canvasWidth;
    const double unitsZ = (double(zHigh) - zLow) / canvasHeight;
    return QPoint(int(std::trunc(x / unitsX - qRound(xLow / unitsX) + 0.5)),
                  int(std::trunc(0.5 + (z / unitsZ - qRound(zLow / unitsZ)))));
}

using Hyperbola = HyperbolicCursor;

class HyperbolicCursorTest : public CursorTest
{
protected:
    void SetUp() override
    {
        CursorTest::SetUp();
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        view->resize(canvasWidth, canvasHeight, nullptr);
        view->geometry().width = canvasWidth;
        view->geometry().height = canvasHeight;
        if (!view->geometry().canvas)
            view->geometry().canvas = new DrawingCanvas(view.get(), canvasWidth, canvasHeight);
        DataMapping &mapping = view->dataMapping();
        mapping.sampleStart = xLow;
        mapping.sampleEnd = xHigh;
        mapping.scanAxisStart = zLow;
        mapping.scanAxisEnd = zHigh;
    }

    void TearDown() override
    {
        // The scan of the test's file has no beams and its probe no wedge:
        // a placed point says that much, and nothing else is logged.
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("has no beams")) || error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
        viewAppearance().targetPixelSize = savedHandleSize;
        CursorTest::TearDown();
    }

    Hyperbola *addHyperbola(Hyperbola *made = nullptr)
    {
        Hyperbola *cursor = made ? made : new Hyperbola(-1, view.get(), manager().cursorsAxes());
        EXPECT_FALSE(manager().registerCursor(cursor).isEmpty());
        manager().unselectAllCursors();
        cursor->updateColor();
        cursor->prepare();
        return cursor;
    }

    QImage drawn() { return drawnCursors(canvasWidth, canvasHeight, background); }

    qint32 savedHandleSize = 0;
};

TEST_F(HyperbolicCursorTest, successiveHyperbolasStartOnTheDiagonalOfTheRangesAndARestoredOneKeepsItsPlace)
{
    // A hyperbola of another view of the file does not count.
    TestView other(fileKey, view->scanKey());
    for (int n = 0; n < 3; ++n) {
        if (n == 1) {
            EXPECT_FALSE(
                other.cursorManager().registerCursor(new Hyperbola(-1, &other, manager().cursorsAxes())).isEmpty());
        }
        const double f = double(n + 1) / double(n + 2);
        const QPointF at = xzOf(addHyperbola());
        EXPECT_NEAR(at.x(), xLow + (xHigh - xLow) * f, 1e-4) << "hyperbola " << n;
        EXPECT_NEAR(at.y(), zLow + (zHigh - zLow) * f, 1e-4) << "hyperbola " << n;
    }
    auto *restored = new Hyperbola(-1, view.get(), manager().cursorsAxes());
    placeOnXz(restored, 12.0, 7.0);
    EXPECT_EQ(xzOf(addHyperbola(restored)), QPointF(12.0, 7.0));
}

TEST_F(HyperbolicCursorTest, theTargetSquareWinsOverTheBandThatRunsAcrossTheLayout)
{
    Hyperbola *cursor = addHyperbola();
    placeOnXz(cursor, 40.0, 20.0);
    const QPoint p = expectedPixel(40.0, 20.0);
    const int s = handleSize;
    // The layout mode, the priorities of the areas, and pixels with the
    // area that wins there.
    const struct
    {
        int mode;
        QList<int> priorities;
        QList<QPair<QPoint, int>> hits;
    } cases[] = {
        {0,
         {11, 6},
         {{p, 11},
          {p + QPoint(s - 1, s - 1), 11},
          {QPoint(p.x(), 1), 6},
          {QPoint(p.x(), canvasHeight - 2), 6},
          {QPoint(p.x() + s + 2, 1), 0},
          {QPoint(1, p.y()), 0}}},
        {2, {11, 5}, {{p, 11}, {QPoint(1, p.y()), 5}, {QPoint(canvasWidth - 2, p.y()), 5}, {QPoint(p.x(), 1), 0}}},
        {4, {11}, {{p, 11}, {QPoint(p.x(), 1), 0}, {QPoint(1, p.y()), 0}}},
    };
    for (const auto &c : cases) {
        view->geometry().layoutMode = c.mode;
        cursor->prepare();
        QList<int> priorities;
        {
            const QMutexLocker guard = HViewCursor::lockCursor(cursor);
            EXPECT_EQ(cursor->pixelPos(0), p) << "layout mode " << c.mode;
            for (const CursorHitArea &area : cursor->hitAreas())
                priorities.append(area.priority);
        }
        EXPECT_EQ(priorities, c.priorities) << "layout mode " << c.mode;
        for (const auto &hit : c.hits)
            EXPECT_EQ(winningPriority(cursor, hit.first), hit.second)
                << "layout mode " << c.mode << " at " << hit.first.x() << ", " << hit.first.y();
    }
}

TEST_F(HyperbolicCursorTest, nearTheLeftEdgeTheCurveFollowsTheHyperbolaThroughTheSideTransformAndStaysInTheView)
{
    Hyperbola *cursor = addHyperbola();
    // The apex 10 pixels from the left edge.
    const double apex = 10.0;
    placeOnXz(cursor, 5.0, apex);
    const QPoint p = expectedPixel(5.0, apex);
    ASSERT_EQ(p.x(), 10);
    const QRgb pen = 0xFF000000 | cursor->color();
    ASSERT_NE(pen, background);
    const QImage image = drawn();
    // The span of a pixel along x, and the row of a value through the
    // view's linear transform of side 2.
    const float t = (xHigh - xLow) / float(canvasWidth);
    const auto rowOf = [](double value) { return int((value - zLow) / (zHigh - zLow) * canvasHeight); };
    for (int k = 1; k < p.x() + HyperbolicCursor::halfWidth; ++k) {
        const double step = double(k - p.x()) * double(t);
        const int row = rowOf(std::sqrt(apex * apex + step * step));
        EXPECT_EQ(image.pixel(k, row), pen) << "column " << k << ", row " << row;
    }
    // Left of the first segment and right of the last, nothing is drawn.
    for (int k : {0, p.x() + HyperbolicCursor::halfWidth + 1, canvasWidth - 1}) {
        for (int y = 0; y < canvasHeight; ++y) {
            if (image.pixel(k, y) != background) {
                ADD_FAILURE() << "column " << k << " is drawn at row " << y;
                break;
            }
        }
    }
    // The reference line runs down the point's column.
    for (int y : {0, canvasHeight / 2, canvasHeight - 1})
        EXPECT_EQ(image.pixel(p.x(), y), pen) << "row " << y;
}

TEST_F(HyperbolicCursorTest, aValueSideWithoutExtentDrawsNoCurveAndSaysSo)
{
    Hyperbola *cursor = addHyperbola();
    placeOnXz(cursor, 5.0, 10.0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    // The side's transform now maps every fraction onto one value: it has
    // no inverse.
    view->dataMapping().scanAxisEnd = view->dataMapping().scanAxisStart;
    const QRgb pen = 0xFF000000 | cursor->color();
    const QImage image = drawn();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("draws no curve")));
    // Only the reference line and the square are drawn.
    const QPoint p = cursor->pixelPos(0);
    int drawnOff = 0;
    for (int y = 0; y < canvasHeight; ++y) {
        for (int x = 0; x < canvasWidth; ++x) {
            const bool lineOrSquare =
                x == p.x() || (std::abs(x - p.x()) <= handleSize && std::abs(y - p.y()) <= handleSize);
            if (!lineOrSquare && image.pixel(x, y) == pen)
                ++drawnOff;
        }
    }
    EXPECT_EQ(drawnOff, 0);
}

} // namespace hyperboliccursortest
