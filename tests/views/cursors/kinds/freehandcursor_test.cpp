// The freehand segment on a view whose points reach their pixels through
// the world strategy over the view's ranges: its default place, the band
// around it by slope and the ends that win over it, what a drag of each
// moves, its end markers in pixels, and the length reading it publishes.
#include "views/cursors/kinds/freehandcursor.h"

#include "../testcursor.h"

#include "views/cursors/cursorpositionlabel.h"
#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "param/values/derivedleaf.h"

#include "param/core/paramlist.h"

#include "common/loggederrors.h"
#include "placementnoise.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace freehandcursortest {

using hmi::param::ParamLocker;

// The sizes and the ranges below belong together: 200 / 100 and 100 / 50 both give two pixels a
// unit, the factor that pixelOf, xAt and zAt have written into them. A change to one size needs
// the same change to its range.
constexpr int canvasWidth = 200;
constexpr int canvasHeight = 100;
// Half a unit a pixel along both sides, the low ends on pixel 0.
constexpr float xHigh = 100.0f;
constexpr float zHigh = 50.0f;
constexpr int handleSize = 4;
constexpr QRgb background = 0xFF000000;

// Fixture that fixes the view's pixel scale, so that the tests can give places in pixels and
// compare the values stored for them exactly, and that reads a segment's hit areas the way a press
// would choose among them.
class FreehandCursorTest : public CursorTest
{
protected:
    void SetUp() override
    {
        CursorTest::SetUp();
        // Registration is static and comes before any addCursor for the kind; TearDown replaces it
        // with null so that it does not outlast the test.
        FreehandCursor::registerKind();
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        view->resize(canvasWidth, canvasHeight, nullptr);
        view->geometry().width = canvasWidth;
        view->geometry().height = canvasHeight;
        // A canvas the view already holds stays in place; one is made just where there is none.
        if (!view->geometry().canvas)
            view->geometry().canvas = new DrawingCanvas(view.get(), canvasWidth, canvasHeight);
        // The sample range carries the X side and the scan axis range the Z side. Both start at 0,
        // so a pixel is twice the value with no offset.
        DataMapping &mapping = view->dataMapping();
        mapping.sampleStart = 0.0f;
        mapping.sampleEnd = xHigh;
        mapping.scanAxisStart = 0.0f;
        mapping.scanAxisEnd = zHigh;
    }

    void TearDown() override
    {
        // The scan of the test's file has no beams and its probe no wedge:
        // a placed point says that much, and nothing else is logged.
        for (const QString &error : takeLoggedErrorsBesidePlacement())
            ADD_FAILURE() << qPrintable(error);
        // ADD_FAILURE does not leave the function, so the shared appearance is restored even when
        // an error was logged.
        viewAppearance().targetPixelSize = savedHandleSize;
        HViewCursorManager::registerKind(FreehandCursor::freehandKind, nullptr);
        CursorTest::TearDown();
    }

    // Gives an unselected segment at its default place. The colour is updated after the selection
    // is cleared, because a selected cursor is drawn with a wider pen, and prepare() comes last so
    // that pixel positions and hit areas can be read at once.
    FreehandCursor *addFreehand()
    {
        const QString id = manager().addCursor(FreehandCursor::freehandKind, -1);
        EXPECT_FALSE(id.isEmpty());
        auto *cursor = static_cast<FreehandCursor *>(manager().cursorAt(manager().indexOfCursor(id)));
        manager().unselectAllCursors();
        cursor->updateColor();
        cursor->prepare();
        return cursor;
    }

    // The pixel of (x, z): two pixels a unit.
    static QPoint pixelOf(double x, double z) { return QPoint(int(std::lround(2 * x)), int(std::lround(2 * z))); }
    // The inverse of pixelOf. Odd pixels give halves, which floating point holds exactly: pixel 25
    // is 12.5, so results can be compared without a tolerance.
    static double xAt(int pixel) { return pixel / 2.0; }
    static double zAt(int pixel) { return pixel / 2.0; }

    // Reads the values stored in the layer, not the prepared pixels, so a result does not depend
    // on prepare(). The index is that of the layer's point: 0 for the first end, 1 for the second.
    static QPointF valuesOf(HViewCursor *cursor, int index)
    {
        ParamLocker locker;
        CursorMeasurements &point = *cursor->layer()->point(index);
        return QPointF(Axis(XAxisKind).value(point), Axis(ZAxisKind).value(point));
    }

    // Takes pixels but stores values: pixel (40, 40) becomes x 20, z 20. It does not prepare the
    // cursor, so a caller that goes on to read hit areas has to call prepare() first.
    static void place(HViewCursor *cursor, const QPoint &first, const QPoint &second)
    {
        ParamLocker locker;
        const QPoint pixels[2] = {first, second};
        for (int i = 0; i < 2; ++i) {
            CursorMeasurements &point = *cursor->layer()->point(i);
            Axis(XAxisKind).setValue(point, xAt(pixels[i].x()));
            Axis(ZAxisKind).setValue(point, zAt(pixels[i].y()));
        }
    }

    // The priority and part of the area that wins at the pixel; (0, -1)
    // where none does.
    static QPair<int, int> winner(HViewCursor *cursor, const QPoint &pixel)
    {
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        QPair<int, int> best(0, -1);
        for (const CursorHitArea &area : cursor->hitAreas()) {
            // The comparison is strict, so among areas of equal priority the first in the list
            // wins, and an area of priority 0 or less can never win.
            if (area.priority > best.first && area.polygon.containsPoint(pixel, Qt::OddEvenFill))
                best = qMakePair(area.priority, area.part);
        }
        return best;
    }

    QImage drawn() { return drawnCursors(canvasWidth, canvasHeight, background); }

    qint32 savedHandleSize = 0;
};

TEST_F(FreehandCursorTest, aNewSegmentCrossesTheDiagonalAndOneNotPlacedHasNoHitAreas)
{
    FreehandCursor *cursor = addFreehand();
    EXPECT_EQ(cursor->kind(), FreehandCursor::freehandKind);
    EXPECT_EQ(cursor->markerStyle(), FreehandCursor::roundMarker);
    // The default ends stand at a quarter and three quarters of each range, in opposite order: x
    // 25 of 100 with z 37.5 of 50, then x 75 with z 12.5.
    EXPECT_EQ(valuesOf(cursor, 0), QPointF(25.0, 37.5));
    EXPECT_EQ(valuesOf(cursor, 1), QPointF(75.0, 12.5));
    {
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        // Pixel positions are numbered one above the layer's points: 1 and 2 are the ends, here
        // (50, 75) and (150, 25), and 0 is a place of its own at (148, 29).
        EXPECT_EQ(cursor->pixelPos(1), pixelOf(25.0, 37.5));
        EXPECT_EQ(cursor->pixelPos(2), pixelOf(75.0, 12.5));
        EXPECT_EQ(cursor->pixelPos(0), pixelOf(75.0, 12.5) + QPoint(-2, 4)) << "beside the second end";
        // One area for each end and one for the band between them.
        EXPECT_EQ(cursor->hitAreas().size(), 3);
    }
    // A segment moved before its registration keeps its place.
    auto *restored = new FreehandCursor(-1, view.get(), manager().cursorsAxes());
    place(restored, QPoint(20, 20), QPoint(60, 30));
    // Pixel (60, 30) is x 30, z 15; a default place given on registration would show as 75, 12.5
    // instead.
    ASSERT_FALSE(manager().registerCursor(restored).isEmpty());
    EXPECT_EQ(valuesOf(restored, 1), QPointF(30.0, 15.0));

    // Without a placement the segment has nothing to grab.
    std::unique_ptr<FreehandCursor> unplaced(new FreehandCursor(-1, view.get(), manager().cursorsAxes()));
    unplaced->prepare();
    // Declared after the pointer that owns the cursor, the guard is destroyed before it, so the
    // lock is released before the cursor is deleted.
    const QMutexLocker guard = HViewCursor::lockCursor(unplaced.get());
    EXPECT_TRUE(unplaced->hitAreas().isEmpty());
    // (0, 0) is also a pixel of the canvas, so the position alone does not tell an unplaced
    // segment from a placed one; the empty hit areas do.
    EXPECT_EQ(unplaced->pixelPos(1), QPoint(0, 0));
    EXPECT_EQ(unplaced->pixelPos(2), QPoint(0, 0));
}

TEST_F(FreehandCursorTest, theBandReachesFourPixelsBeyondBothEndsAndAsFarAcrossAtEverySlope)
{
    // The horizontal band as it stands, corner for corner.
    EXPECT_EQ(FreehandCursor::bandPolygon(QPoint(50, 50), QPoint(150, 50)),
              QPolygon({QPoint(46, 54), QPoint(46, 46), QPoint(154, 46), QPoint(154, 54)}));
    // The vertical cases have no finite slope, and the one drawn right to left has its first end
    // on the right, so the band has to follow the direction of drawing and not just the steepness.
    const struct
    {
        const char *what;
        QPoint first;
        QPoint second;
    } cases[] = {
        {"nearly horizontal", {50, 50}, {150, 51}},    {"falling at 45 degrees", {50, 20}, {100, 70}},
        {"rising at 45 degrees", {50, 70}, {100, 20}}, {"drawn right to left, rising", {150, 60}, {40, 30}},
        {"vertical, upwards", {80, 90}, {80, 10}},     {"vertical, downwards", {80, 10}, {80, 90}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QPolygon band = FreehandCursor::bandPolygon(c.first, c.second);
        ASSERT_EQ(band.size(), 4);
        const QPointF d = QPointF(c.second - c.first);
        const double length = std::hypot(d.x(), d.y());
        // The unit vector along the segment; no case has both ends on one pixel, so the length is
        // never zero.
        const QPointF u = d / length;
        // Along the segment from its first end, and to its left.
        const auto along = [&](const QPoint &p) { return QPointF::dotProduct(QPointF(p - c.first), u); };
        // The cross product with the unit vector is the signed distance from the line. For the
        // horizontal band, corner (46, 54) lies (-4, 4) from the first end and gives -4, while
        // corner (46, 46) gives 4.
        const auto across = [&](const QPoint &p) {
            const QPointF v(p - c.first);
            return v.x() * u.y() - v.y() * u.x();
        };
        // Corners 0 and 1 stand behind the first end, 2 and 3 beyond the
        // second, one on each side; truncation takes at most a pixel off.
        const double expectedAlong[4] = {-4, -4, length + 4, length + 4};
        for (int i = 0; i < 4; ++i) {
            // Cutting both coordinates by up to a pixel shifts a corner by at most about 1.41,
            // hence the tolerance of 1.5.
            EXPECT_NEAR(along(band[i]), expectedAlong[i], 1.5) << "corner " << i;
            EXPECT_NEAR(std::abs(across(band[i])), 4.0, 1.5) << "corner " << i;
        }
        // The distances above are compared without their sign, so they would also pass with both
        // corners on one side; a negative product rules that out.
        EXPECT_LT(across(band[0]) * across(band[1]), 0.0) << "the near corners lie on both sides";
        EXPECT_LT(across(band[2]) * across(band[3]), 0.0) << "the far corners lie on both sides";
    }
    // A nearly horizontal band agrees with the horizontal one at the ends.
    const QPolygon nearly = FreehandCursor::bandPolygon(QPoint(50, 50), QPoint(150, 51));
    const QPolygon level = FreehandCursor::bandPolygon(QPoint(50, 50), QPoint(150, 50));
    // Corners are compared by index, so their order has to agree as well as their places. The
    // limit of 2 allows one pixel in each coordinate.
    for (int i = 0; i < 4; ++i)
        EXPECT_LE((nearly[i] - level[i]).manhattanLength(), 2) << "corner " << i;
}

TEST_F(FreehandCursorTest, theEndsWinOverTheBandAndADragOfEachMovesWhatItHolds)
{
    FreehandCursor *cursor = addFreehand();
    const QPoint first(40, 40);
    const QPoint second(120, 80);
    place(cursor, first, second);
    cursor->prepare();
    // The line runs by (80, 40). Pixel (81, 58) lies about 2.2 pixels off it and is in the band;
    // (84, 52) lies about 8.9 off and is outside. The band and the first end share part 0, so the
    // priority is what tells them apart.
    const struct
    {
        QPoint at;
        QPair<int, int> wins;
    } hits[] = {
        {first, {FreehandCursor::endPriority, 0}},
        {second, {FreehandCursor::endPriority, 1}},
        {second + QPoint(handleSize - 1, handleSize - 1), {FreehandCursor::endPriority, 1}},
        {QPoint(80, 60), {FreehandCursor::bandPriority, 0}},
        {QPoint(81, 58), {FreehandCursor::bandPriority, 0}},
        {QPoint(84, 52), {0, -1}},
        {QPoint(10, 90), {0, -1}},
    };
    for (const auto &hit : hits)
        EXPECT_EQ(winner(cursor, hit.at), hit.wins) << "at " << hit.at.x() << ", " << hit.at.y();

    // The press and the moves the manager makes for the winning area.
    const auto drag = [&](const QPoint &from, const QPoint &to) {
        const QPair<int, int> area = winner(cursor, from);
        int handle = area.first;
        cursor->beginDrag(from.x(), from.y(), area.second);
        cursor->dragTo(handle, to.x(), to.y(), area.second);
        // The next drag looks for its winner in the hit areas, which have to follow the points
        // just moved.
        cursor->prepare();
    };
    // The move is (10, -10), so the ends go from (40, 40) and (120, 80) to (50, 30) and (130, 70).
    // Each later drag starts from where the one before left the ends.
    drag(QPoint(80, 60), QPoint(90, 50));
    EXPECT_EQ(valuesOf(cursor, 0), QPointF(xAt(50), zAt(30))) << "the band moves both points";
    EXPECT_EQ(valuesOf(cursor, 1), QPointF(xAt(130), zAt(70)));
    drag(QPoint(130, 70), QPoint(160, 20));
    EXPECT_EQ(valuesOf(cursor, 0), QPointF(xAt(50), zAt(30))) << "an end moves alone";
    EXPECT_EQ(valuesOf(cursor, 1), QPointF(xAt(160), zAt(20)));
    drag(QPoint(50, 30), QPoint(10, 90));
    EXPECT_EQ(valuesOf(cursor, 0), QPointF(xAt(10), zAt(90)));
    EXPECT_EQ(valuesOf(cursor, 1), QPointF(xAt(160), zAt(20)));
}

TEST_F(FreehandCursorTest, theMarkersOfEachStyleAndLayoutModeAndTheAlternateSquare)
{
    FreehandCursor *cursor = addFreehand();
    const QPoint first(50, 50);
    const QPoint second(150, 50);
    place(cursor, first, second);
    const int g = handleSize;
    // Off the segment's row: the top of a circle or of a vertical tick,
    // the left of a circle, the square's corner at the second end; on the
    // row, left of the first end.
    const QPoint top = first - QPoint(0, g);
    const QPoint tickTop = first - QPoint(0, g - 1);
    // One row above the segment, so that a circle is told from a tick along the row; both of those
    // paint rowLeft.
    const QPoint circleLeft = first - QPoint(g, 1);
    const QPoint squareCorner = second - QPoint(g, g);
    const QPoint secondTickTop = second - QPoint(0, g - 1);
    const QPoint rowLeft = first - QPoint(g, 0);
    // The alternate square takes the place of the second end's tick, so squareCorner and
    // secondTickTop swap in that case; the round style is expected to ignore the flag.
    const struct
    {
        const char *what;
        int style;
        int mode;
        bool alternate;
        bool top;
        bool tickTop;
        bool circleLeft;
        bool squareCorner;
        bool secondTickTop;
        bool rowLeft;
    } cases[] = {
        {"none", 0, 0, false, false, false, false, false, false, false},
        {"beyond the styles", 4, 0, false, false, false, false, false, false, false},
        {"circles", 1, 0, false, true, false, true, false, false, true},
        {"round", 2, 0, true, true, false, true, false, false, true},
        {"ticks across the row", 3, 0, false, true, true, false, false, true, false},
        {"ticks in layout mode 1", 3, 1, false, true, true, false, false, true, false},
        {"ticks along the row in layout mode 2", 3, 2, false, false, false, false, false, false, true},
        {"ticks in layout mode 3", 3, 3, false, false, false, false, false, false, true},
        {"ticks and the alternate square", 3, 0, true, true, true, false, true, false, false},
        {"ticks of a mode without its own", 5, 0, false, true, true, false, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A 5 in the style column is a mark of this table: the cursor gets tickMarker and the view
        // layout mode 7. The 4 is passed on as it is and draws no markers.
        const int mode = c.style == 5 ? 7 : c.mode;
        cursor->setMarkerStyle(c.style == 5 ? FreehandCursor::tickMarker : c.style);
        view->geometry().layoutMode = mode;
        cursor->setLastPointActive(c.alternate);
        const QImage image = drawn();
        // The conversion makes the colour opaque, as the pixels read from the picture are;
        // otherwise the two could differ in alpha alone.
        const QRgb ink = QColor::fromRgb(cursor->color()).rgb();
        const auto painted = [&](const QPoint &p) { return image.pixel(p) == ink; };
        // Halfway between the ends and clear of the markers, this pixel shows that the segment was
        // drawn in the expected ink, so a marker found missing below is really missing.
        EXPECT_TRUE(painted(QPoint(100, 50))) << "the segment in the cursor's colour";
        EXPECT_EQ(painted(top), c.top);
        EXPECT_EQ(painted(tickTop), c.tickTop);
        EXPECT_EQ(painted(circleLeft), c.circleLeft);
        EXPECT_EQ(painted(squareCorner), c.squareCorner);
        EXPECT_EQ(painted(secondTickTop), c.secondTickTop);
        EXPECT_EQ(painted(rowLeft), c.rowLeft);
        if (mode == 7) {
            // Taking the error removes it from the log; left there, it would fail the test in
            // TearDown.
            EXPECT_TRUE(tookErrorBesidePlacement(QStringLiteral("in layout mode 7")));
        }
    }
    // The unknown mode is reported once, not at every drawing.
    drawn();
    // The last case leaves the view in mode 7 with the tick style, so this drawing meets the
    // unknown mode again. That case has to stay last in the table.
    EXPECT_TRUE(takeLoggedErrorsBesidePlacement().isEmpty());
    cursor->setLastPointActive(false);
    view->geometry().layoutMode = 0;

    // Selected, the pen is twice as wide.
    cursor->setMarkerStyle(FreehandCursor::noMarker);
    const int width = viewAppearance().cursorLineWidth;
    manager().selectCursorAt(manager().indexOfCursor(cursor->id()));
    cursor->updateColor();
    const QImage image = drawn();
    const QRgb ink = image.pixel(100, 50);
    // If the segment were not drawn at this pixel, the count below would count background rows.
    ASSERT_NE(ink, background);
    int rows = 0;
    for (int y = 40; y < 60; ++y)
        rows += image.pixel(100, y) == ink ? 1 : 0;
    EXPECT_EQ(rows, 2 * width);
}

TEST_F(FreehandCursorTest, theLengthReadingIsPublishedOnceAndLeavesWithTheCursor)
{
    FreehandCursor *cursor = addFreehand();
    // Takes the parameter lock itself, though the block below calls it with the lock already held,
    // so the lock has to nest within a thread. It looks at the direct children of the file's
    // excluded list and passes over those of other types.
    const auto readings = [&] {
        ParamLocker locker;
        QList<hmi::param::DerivedDoubleLeaf *> found;
        for (hmi::param::Param *node : file->excludedList()->children()) {
            if (auto *reading = dynamic_cast<hmi::param::DerivedDoubleLeaf *>(node))
                found.append(reading);
        }
        return found;
    };
    QString name;
    {
        ParamLocker locker;
        name = cursor->layer()->shortText()->valueText();
        const QList<hmi::param::DerivedDoubleLeaf *> made = readings();
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(made[0]->objectName(), name + QLatin1String(FreehandCursor::lengthNameSuffix));
        EXPECT_EQ(made[0]->labelText(), name + QLatin1String(FreehandCursor::lengthLabelSuffix));
        // The same object is expected, not an equal number: the reading follows the layer's own
        // length.
        EXPECT_EQ(made[0]->source(), cursor->layer()->length());
    }
    // Adding the cursor has already published the reading, so this is the second call; neither the
    // file's list nor the cursor's own may grow.
    cursor->createLinkedReadings();
    EXPECT_EQ(readings().size(), 1) << "made again, one remains";
    EXPECT_EQ(cursor->lengthReadings().size(), 1);
    // The cursor pointer is not used after this; the check looks in the file's list alone.
    manager().deleteCursor(cursor);
    EXPECT_TRUE(readings().isEmpty());
}

} // namespace freehandcursortest
