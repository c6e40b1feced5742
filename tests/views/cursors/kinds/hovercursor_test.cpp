// The hover crosshair on a real view: its default placement over the view's
// ranges, its dashed lines in pixels, the whole-cursor drag that moves it,
// its staying out of selection and hit tests, and its hiding when the mouse
// leaves the view.
#include "views/cursors/kinds/hovercursor.h"

#include "../testcursor.h"

#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewwidget.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>

namespace hovercursortest {

using hmi::param::ParamLocker;

// Places a crosshair in a view with known ranges and checks its values, pixels, colours and
// repaint requests. The canvas size and ranges below feed both the view's data mapping, which the
// default placement uses, and the test crosshair's own conversion to pixels, so the two have to
// stay in step. The tests register the crosshair with the manager, set or drag its point, and call
// prepare or draw directly where the pixels matter. Placing and reading points logs known errors,
// which the helpers take and check along the way.
constexpr int canvasWidth = 200;
constexpr int canvasHeight = 100;
constexpr float xLow = -20.0f;
constexpr float xHigh = 80.0f;
constexpr float zLow = 5.0f;
constexpr float zHigh = 55.0f;

// The crosshair with the pixels of a linear view over the test's ranges,
// and the readout and reactions that no test here reaches.
class Hover : public HoverCursor
{
public:
    using HoverCursor::HoverCursor;
    void attach(HViewCursorManager &) override {}
    void deselect() override {}
    void onViewEvent(const QList<SampleBlock> &, int, int) override {}
    void setCursorsAxes(const AxisPair &) override {}
    void wheelStep(bool, int, int) override {}
    void onAxesChanged() override {}
    void pointPixel(CursorMeasurements *point, int &x, int &y) override
    {
        // Linear on both axes, at 0.5 units per pixel: the value x = 30 gives 200 * 50 / 100 =
        // 100, and z = 20 gives 100 * 15 / 50 = 30.
        const QPair<double, double> values = pointValues(point);
        x = qRound(canvasWidth * (values.first - xLow) / (xHigh - xLow));
        y = qRound(canvasHeight * (values.second - zLow) / (zHigh - zLow));
    }
};

class HoverCursorTest : public CursorTest
{
protected:
    void SetUp() override
    {
        CursorTest::SetUp();
        view->resize(canvasWidth, canvasHeight, nullptr);
        if (!view->geometry().canvas)
            view->geometry().canvas = new DrawingCanvas(view.get(), canvasWidth, canvasHeight);
        DataMapping &mapping = view->dataMapping();
        // The same limits as in pointPixel; with others, the placed values and the pixels would no
        // longer agree.
        mapping.sampleStart = xLow;
        mapping.sampleEnd = xHigh;
        mapping.scanAxisStart = zLow;
        mapping.scanAxisEnd = zHigh;
    }

    Hover *addHover()
    {
        auto *hover = new Hover(view.get(), manager().cursorsAxes());
        EXPECT_FALSE(manager().registerCursor(hover).isEmpty());
        dropPlacementErrors();
        return hover;
    }

    // The test's scan has no beams and its probe no wedge: a placed point
    // says that much; anything else fails.
    static void dropPlacementErrors()
    {
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("has no beams")) || error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
    }

    // Fetches the point under the lock but lets go of it before pointValues is called, then takes
    // the errors which that reading may log.
    static QPointF valuesOf(Hover *hover)
    {
        CursorMeasurements *point = nullptr;
        {
            ParamLocker locker;
            point = hover->layer()->point(0);
        }
        const QPair<double, double> values = hover->pointValues(point);
        dropPlacementErrors();
        return QPointF(values.first, values.second);
    }

    // Writes through the layer's own axes, first for x and second for z. It changes the values
    // alone; the pixel follows at the next prepare.
    static void place(Hover *hover, double x, double z)
    {
        ParamLocker locker;
        CursorMeasurements *point = hover->layer()->point(0);
        hover->layer()->axes().first()->setValue(*point, x);
        hover->layer()->axes().second()->setValue(*point, z);
        dropPlacementErrors();
    }

    // Turns a fraction of the range into a value: xAt(0.3) is -20 + 100 * 0.3 = 10, and zAt(0.6)
    // is 5 + 50 * 0.6 = 35.
    static double xAt(double fraction) { return xLow + (xHigh - xLow) * fraction; }
    static double zAt(double fraction) { return zLow + (zHigh - zLow) * fraction; }
};

TEST_F(HoverCursorTest, aNewCrosshairIsHiddenOutOfReachAndPlacedAtTheFractionOfBothRanges)
{
    // A selectable cursor gives the selection somewhere to go, so the checks on selectedCursor are
    // not met merely because there is nothing to select.
    addCursors({selectableKind});
    Hover *hover = addHover();
    EXPECT_FALSE(hover->isVisible());
    EXPECT_FALSE(hover->isSelectable());
    EXPECT_NE(manager().selectedCursor(), hover);
    const QPointF placed = valuesOf(hover);
    EXPECT_NEAR(placed.x(), xAt(HoverCursor::placementFraction), 1e-4);
    EXPECT_NEAR(placed.y(), zAt(HoverCursor::placementFraction), 1e-4);

    // Made visible first, so that the missing hit areas below come from the crosshair's nature and
    // not from its being hidden.
    hover->setVisible(true);
    hover->prepare();
    const QPoint pixel(qRound(canvasWidth * HoverCursor::placementFraction),
                       qRound(canvasHeight * HoverCursor::placementFraction));
    EXPECT_EQ(hover->pixelPos(0), pixel);
    {
        // The cursor's lock covers just the look at its hit areas and is released before the
        // manager searches for a cursor at the pixel.
        const QMutexLocker guard = HViewCursor::lockCursor(hover);
        EXPECT_TRUE(hover->hitAreas().isEmpty());
    }
    EXPECT_TRUE(manager().cursorIdAt(pixel).isEmpty());
    // Three steps are more than the two cursors added here, so stepping through the selection has
    // the chance to come round to the crosshair.
    for (int i = 0; i < 3; ++i) {
        manager().selectNextCursor();
        EXPECT_NE(manager().selectedCursor(), hover);
    }
}

TEST_F(HoverCursorTest, theMouseLeavingTheViewsWidgetHidesTheCrosshair)
{
    HViewWidget widget;
    widget.setView(view.get());
    QEvent leave(QEvent::Leave);
    // Without a crosshair the leave changes nothing.
    QCoreApplication::sendEvent(&widget, &leave);
    Hover *hover = addHover();
    // A new crosshair is hidden, so without this the check after the leave event would pass even
    // if the event did nothing.
    hover->setVisible(true);
    QCoreApplication::sendEvent(&widget, &leave);
    EXPECT_FALSE(hover->isVisible());
    // Detaches the view, which belongs to the fixture and outlives this local widget.
    widget.setView(nullptr);
}

TEST_F(HoverCursorTest, aPlacedCrosshairStaysWhereItIsAndTheWholeCursorDragTakesItToTheMouse)
{
    Hover *hover = addHover();
    place(hover, 30.0, 20.0);
    // A change of display must not bring back the default placement once the point has values of
    // its own.
    hover->onDisplayChanged();
    EXPECT_NEAR(valuesOf(hover).x(), 30.0, 1e-4);
    EXPECT_NEAR(valuesOf(hover).y(), 20.0, 1e-4);

    int handle = 2;
    // Pixel (50, 40) is a quarter of the width and 0.4 of the height, so the values should be x =
    // 5 and z = 25. A pixel spans 0.5 units on both axes, which makes the tolerance of half a
    // pixel 0.25.
    hover->dragTo(handle, 50, 40, 0);
    const double halfPixelX = 0.5 * (xHigh - xLow) / canvasWidth;
    const double halfPixelZ = 0.5 * (zHigh - zLow) / canvasHeight;
    EXPECT_NEAR(valuesOf(hover).x(), xAt(50.0 / canvasWidth), halfPixelX);
    EXPECT_NEAR(valuesOf(hover).y(), zAt(40.0 / canvasHeight), halfPixelZ);
}

TEST_F(HoverCursorTest, theCrosshairCrossesTheWholeViewInDashesOfItsColour)
{
    Hover *hover = addHover();
    place(hover, xAt(0.3), zAt(0.6));
    // The fractions 0.3 and 0.6 give the pixel (60, 60).
    const QPoint pixel(qRound(canvasWidth * 0.3), qRound(canvasHeight * 0.6));
    {
        // A pen of neither the labels' colours, black and white.
        ParamLocker locker;
        hover->layer()->color()->setValueText(QStringLiteral("8"));
    }
    hover->updateColor();
    // Pixels of an RGB32 image read back with full alpha, so the pen needs it too. The background
    // is the pen's complement and differs from it in each channel, so the two can't be confused.
    const QRgb pen = hover->color() | 0xFF000000u;
    const QRgb background = ~pen | 0xFF000000u;
    QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        // Without smoothing the line's pixels have exactly the pen's colour, which the counts
        // below compare for equality.
        painter.setRenderHint(QPainter::Antialiasing, false);
        hover->draw(&painter);
    }
    dropPlacementErrors();
    // The column above the point: the position labels lie below it.
    int column = 0;
    for (int y = 0; y < pixel.y(); ++y)
        column += image.pixel(pixel.x(), y) == pen;
    int row = 0;
    for (int x = 0; x < canvasWidth; ++x)
        row += image.pixel(x, pixel.y()) == pen;
    // Dashes: most of each line drawn, not all of it.
    EXPECT_GT(column, pixel.y() / 2);
    EXPECT_LT(column, pixel.y() - 5);
    EXPECT_GT(row, canvasWidth / 2);
    EXPECT_LT(row, canvasWidth - 20);
    // The position labels, clear of both lines, draw in black and white.
    int elsewhere = 0;
    int labels = 0;
    for (int y = 0; y < canvasHeight; ++y) {
        for (int x = 0; x < canvasWidth; ++x) {
            // Counts pen pixels off both lines, which must not exist, while the next line counts
            // pixels that are neither pen nor background, which just the labels can supply.
            elsewhere += x != pixel.x() && y != pixel.y() && image.pixel(x, y) == pen;
            labels += image.pixel(x, y) != pen && image.pixel(x, y) != background;
        }
    }
    EXPECT_EQ(elsewhere, 0);
    EXPECT_GT(labels, 0);
}

// If drawing asked for a repaint, each repaint would lead to the next. The requests are therefore
// counted through the view's change callback, which receives the counter as its context because a
// lambda passed as a plain function can't capture it.
TEST_F(HoverCursorTest, onlyANewPixelAsksTheViewToRepaintSoDrawingDoesNotRepaintForEver)
{
    Hover *hover = addHover();
    int repaints = 0;
    view->setChangeCallback(
        [](void *context, int, int code, int) {
            if (code == HView::repaintNeeded)
                ++*static_cast<int *>(context);
        },
        &repaints);
    hover->prepare();
    // The first prepare may ask for a repaint of its own, so later counts are compared with this
    // one and not with zero.
    const int first = repaints;
    QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        hover->draw(&painter);
        hover->draw(&painter);
    }
    EXPECT_EQ(repaints, first) << "the pixel did not change";
    // The values (10, 10) lie at pixel (60, 10), away from the default placement, so exactly one
    // more request is due.
    place(hover, 10.0, 10.0);
    hover->prepare();
    EXPECT_EQ(repaints, first + 1);
    // The callback points to a local counter, so it is removed before that counter goes out of
    // scope.
    view->setChangeCallback(nullptr, nullptr);
}

} // namespace hovercursortest
