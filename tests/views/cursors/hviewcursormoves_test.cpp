// Moving the points of real cursor layers: the drag of every handle on a
// two-point and a four-point layer, clamping to the canvas, the smallest
// step of an axis, the shape mode and the freehand kind, and a view without
// a picture.
#include "testcursor.h"

#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlist.h"
#include "param/enums/enumleaf.h"
#include "param/enums/gatesyncmode.h"

#include "common/loggederrors.h"

#include <cmath>

namespace {

// With the ranges below, one pixel is (80 + 20) / 200 = 0.5 on side 1 and (55 - 5) / 100 = 0.5 on
// side 2. The worked values in the tests rest on this, so a change of size or range shifts them.
constexpr int canvasWidth = 200;
constexpr int canvasHeight = 100;
// The data ranges of the two sides over the canvas.
constexpr float xLow = -20.0f;
constexpr float xHigh = 80.0f;
constexpr float zLow = 5.0f;
constexpr float zHigh = 55.0f;

// A cursor kind whose moves are the base's, over the ranges of its view;
// its first point's pixel is the one the test gives, and it may narrow the
// range of side 1.
class MovingCursor : public HViewCursor
{
public:
    // The tests vary the kind, the number of points and the layer class. The remaining base
    // arguments are fixed here, so a difference between two cursors of a test comes from those
    // three or from the fields below.
    MovingCursor(HView *view, const AxisPair &axes, int kind, int points, LayerClass layerClass)
        : HViewCursor(-1, view, axes, kind, points, false, layerClass, true)
    {
    }

    int shape = 0;             // 0: the base's shape mode
    float narrowedSpan = 0.0f; // 0: the view's range of side 1

    int shapeMode() const override { return shape ? shape : HViewCursor::shapeMode(); }
    void attach(HViewCursorManager &) override {}
    void draw(QPainter *) override {}
    void deselect() override {}
    void onViewEvent(const QList<SampleBlock> &, int, int) override {}
    void setCursorsAxes(const AxisPair &) override {}
    void wheelStep(bool, int, int) override {}
    void prepare() override {}
    void onAxesChanged() override {}
    void onDisplayChanged() override {}
    void horizontalRange(float &low, float &high) override
    {
        // The base is asked first because the narrowing is measured from its low end. With a span
        // of 50 over the view's -20 to 80, the cursor's range becomes -20 to 30.
        HViewCursor::horizontalRange(low, high);
        if (narrowedSpan > 0.0f)
            high = low + narrowedSpan;
    }
    // Ignores which point is asked for and answers with the stored pixel. The tests thereby choose
    // the offset between the press and the point without drawing anything.
    void pointPixel(CursorMeasurements *, int &x, int &y) override
    {
        x = m_pixelPos[0].x();
        y = m_pixelPos[0].y();
    }
    // Has to be called before beginDrag when a test wants a known offset, as the press is compared
    // with this pixel.
    void setPixel(const QPoint &pixel) { m_pixelPos[0] = pixel; }
    void setOneLine(bool singleLine) { setSingleLine(singleLine); }
};

// A view that follows a cursor of the file and counts its optional hook.
class FollowerView : public TestView
{
public:
    FollowerView(const QString &fileKey, const QString &scanKey, const QString &cursorId)
        : TestView(fileKey, scanKey, cursorId)
    {
        // Raised in the constructor, so the flag already stands before a test moves the cursor
        // this view follows.
        geometry().optionalPassA = true;
    }

    int hooks = 0;

protected:
    // Counts calls rather than noting a single one, so a move that told the view twice would also
    // fail the test.
    void optionalHookA() override { ++hooks; }
};

class HViewCursorMovesTest : public CursorTest
{
protected:
    // The base runs first since it provides the view that is set up here. The geometry's size and
    // the canvas's size are given the same numbers; the expected values are computed from these
    // constants.
    void SetUp() override
    {
        CursorTest::SetUp();
        view->geometry().width = canvasWidth;
        view->geometry().height = canvasHeight;
        // The geometry holds a plain pointer. A test that wants another canvas deletes this one
        // and stores its replacement, or null, in the same place.
        view->geometry().canvas = new DrawingCanvas(view.get(), canvasWidth, canvasHeight);
        // The view's ranges of side 1 and side 2.
        DataMapping &mapping = view->dataMapping();
        // The start belongs to pixel 0 and the end to the far edge, so x values grow to the right
        // and z values grow downwards.
        mapping.sampleStart = xLow;
        mapping.sampleEnd = xHigh;
        mapping.scanAxisStart = zLow;
        mapping.scanAxisEnd = zHigh;
    }

    // The axes are read from the manager at this moment, so a test that needs other axes must set
    // them before it adds the cursor. The id check is an EXPECT because a fatal assertion cannot
    // be used in a function that returns a value.
    MovingCursor *addMoving(int kind, int points, HViewCursor::LayerClass layerClass)
    {
        auto *cursor = new MovingCursor(view.get(), manager().cursorsAxes(), kind, points, layerClass);
        EXPECT_FALSE(manager().registerCursor(cursor).isEmpty());
        return cursor;
    }

    // The lock ends with this call, while the returned point is used afterwards. A caller that
    // writes to the point holds a locker of its own, as place does, which means the lock is then
    // taken twice on one thread.
    CursorMeasurements *pointOf(HViewCursor *cursor, int index)
    {
        hmi::param::ParamLocker locker;
        return cursor->layer()->point(index);
    }

    // Each point at (x, z) along the view's axes.
    void place(HViewCursor *cursor, const QList<QPointF> &values)
    {
        hmi::param::ParamLocker locker;
        // The same axes that the cursor was built with, provided they were not changed in between.
        // On an amplitude axis the second value is therefore a percentage and not a depth.
        const AxisPair &axes = manager().cursorsAxes();
        for (int i = 0; i < values.size(); ++i) {
            axes.first()->setValue(*pointOf(cursor, i), values.at(i).x());
            axes.second()->setValue(*pointOf(cursor, i), values.at(i).y());
        }
        // Taken here so that the messages caused by the setup are not still waiting when a test
        // looks for the error of its own action.
        dropPlacementErrors();
    }

    // The scan of the test's file has no beams and its probe no wedge, so
    // the points cannot derive their data positions and the region's
    // readings their probe frames from what they are given: that much is
    // logged; anything else fails.
    static void dropPlacementErrors()
    {
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("has no beams")) || error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
    }

    QList<QPointF> valuesOf(HViewCursor *cursor)
    {
        // Clears the expected messages of the move before reading, so a test can call this
        // straight after a drag or a step. An unexpected message makes the test fail here.
        dropPlacementErrors();
        QList<QPointF> values;
        for (int i = 0; i < cursor->pointCount(); ++i) {
            const QPair<double, double> pair = cursor->pointValues(pointOf(cursor, i));
            values << QPointF(pair.first, pair.second);
        }
        return values;
    }

    // Plain linear mapping without clamping: pixel 50 gives -20 + 100 * 50 / 200 = 5. For a mouse
    // outside the canvas the tests pass the edge pixel themselves.
    static double xAt(int pixel) { return xLow + (xHigh - xLow) * double(pixel) / canvasWidth; }
    // Pixel 40 gives 5 + 50 * 40 / 100 = 25.
    static double zAt(int pixel) { return zLow + (zHigh - zLow) * double(pixel) / canvasHeight; }

    // Both tolerances come to 0.25, so a result that is one whole pixel (0.5) off fails.
    static void expectNear(const QList<QPointF> &actual, const QList<QPointF> &expected)
    {
        // Half a pixel's span of each side.
        const double toleranceX = 0.5 * (xHigh - xLow) / canvasWidth;
        const double toleranceZ = 0.5 * (zHigh - zLow) / canvasHeight;
        // Fatal, because the loop indexes both lists by the actual size. It leaves this function
        // only; the calling test goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual.at(i).x(), expected.at(i).x(), toleranceX) << "point " << i;
            EXPECT_NEAR(actual.at(i).y(), expected.at(i).y(), toleranceZ) << "point " << i;
        }
    }
};

// One cursor per layer class is dragged by every handle in the table, and the switch spells out
// which coordinates each handle may change. Points not named there must keep their start values,
// which also covers the inner points of the four-point layer.
TEST_F(HViewCursorMovesTest, everyHandleMovesThePointsItNamesToTheMouse)
{
    struct Case
    {
        int handle;
        QPoint mouse;
        // Matters to handle 11 alone, where it is the index of the point to move. Part 1 is the
        // last point of the two-point layer but an inner point of the four-point one.
        int part;
    };
    // The mouse positions lie inside the canvas, so clamping plays no part here.
    const Case cases[] = {
        {2, {50, 40}, 0},   {3, {10, 60}, 0},   {4, {80, 10}, 0},   {5, {90, 20}, 0},
        {6, {150, 5}, 0},   {7, {20, 70}, 0},   {8, {30, 10}, 0},   {9, {160, 30}, 0},
        {10, {170, 90}, 0}, {11, {100, 50}, 1}, {12, {120, 80}, 0},
    };
    struct Layer
    {
        const char *what;
        int points;
        HViewCursor::LayerClass layerClass;
    };
    const Layer layers[] = {{"two points", 2, HViewCursor::LayerClass::twoPoint},
                            {"four points", 4, HViewCursor::LayerClass::region}};
    const QList<QPointF> start{{0.0, 10.0}, {30.0, 20.0}, {40.0, 25.0}, {50.0, 30.0}};
    for (const Layer &layer : layers) {
        manager().deleteAllCursors();
        MovingCursor *cursor = addMoving(2, layer.points, layer.layerClass);
        // The handles address the first and the last point, so the same table serves both layers:
        // the last index is 1 for two points and 3 for four.
        const int last = layer.points - 1;
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, handle %2").arg(QLatin1String(layer.what)).arg(c.handle).toStdString());
            // The cursor is reused from case to case, so its points go back to the start before
            // each drag.
            place(cursor, start.mid(0, layer.points));
            QList<QPointF> expected = start.mid(0, layer.points);
            const double x = xAt(c.mouse.x());
            const double z = zAt(c.mouse.y());
            switch (c.handle) {
            case 2:
                // Pressed on the first point's pixel: no offset.
                cursor->setPixel(c.mouse);
                // Handle 2 moves by the offset noted at the press, so it needs this call. The
                // other handles in the table put their coordinate directly at the mouse.
                cursor->beginDrag(c.mouse.x(), c.mouse.y(), 0);
                expected[0] = QPointF(x, z);
                break;
            case 3:
                expected[last].setY(z);
                break;
            case 4:
                expected[0].setX(x);
                break;
            case 5:
                expected[0].setY(z);
                break;
            case 6:
                expected[last].setX(x);
                break;
            case 7:
                // A corner shared by two points: x comes from the first and z from the last. Mouse
                // (20, 70) sets the first x to -10 and the last z to 40, and leaves the other two
                // coordinates alone.
                expected[0].setX(x);
                expected[last].setY(z);
                break;
            case 8:
                expected[0] = QPointF(x, z);
                break;
            case 9:
                // The opposite corner: mouse (160, 30) sets the last x to 60 and the first z to
                // 20.
                expected[last].setX(x);
                expected[0].setY(z);
                break;
            case 10:
                expected[last] = QPointF(x, z);
                break;
            case 11:
                expected[c.part] = QPointF(x, z);
                break;
            // Handle 12 ends up here: the expected list stays at the start values, so the drag
            // must change nothing.
            default:
                break;
            }
            // The case is const, so dragTo is handed a writable local, as in the other tests.
            int handle = c.handle;
            cursor->dragTo(handle, c.mouse.x(), c.mouse.y(), c.part);
            expectNear(valuesOf(cursor), expected);
        }
    }
}

TEST_F(HViewCursorMovesTest, aDragKeepsItsOffsetAndStopsAtTheEdgesOfTheCanvas)
{
    MovingCursor *cursor = addMoving(2, 2, HViewCursor::LayerClass::twoPoint);
    struct Case
    {
        const char *what;
        int handle;
        QPoint mouse;
        QPointF first;
    };
    // The edges themselves can be reached. Mouse (201, -4) is held at pixel (200, 0), which is
    // (80, 5) in data, and (-30, 40) at pixel (0, 40), which is (-20, 25).
    const Case cases[] = {
        {"left of the canvas", 8, {-30, 40}, {xAt(0), zAt(40)}},
        {"below the canvas", 8, {60, canvasHeight + 25}, {xAt(60), zAt(canvasHeight)}},
        {"right of and above it", 8, {canvasWidth + 1, -4}, {xAt(canvasWidth), zAt(0)}},
        // Pressed 10 pixels right of the point and 5 below it.
        {"the whole cursor with its offset", 2, {110, 45}, {xAt(100), zAt(40)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        place(cursor, {{10.0, 10.0}, {30.0, 20.0}});
        cursor->setPixel(QPoint(40, 40));
        // Every case starts with the same offset of (10, 5). Handle 8 still lands on the mouse,
        // while handle 2 subtracts the offset: mouse (110, 45) puts the point at pixel (100, 40).
        cursor->beginDrag(50, 45, 0);
        int handle = c.handle;
        cursor->dragTo(handle, c.mouse.x(), c.mouse.y(), 0);
        expectNear(valuesOf(cursor), {c.first, {30.0, 20.0}});
    }
}

TEST_F(HViewCursorMovesTest, aKeyStepMovesWholePixelsAndAtLeastTheAxisStepBothWays)
{
    // Side 1 along x, side 2 along the amplitude, whose step is one percent.
    manager().setCursorsAxes(AxisPair(Axis(XAxisKind), Axis(AmplitudeAxisKind), false, false, false));
    MovingCursor *cursor = addMoving(2, 2, HViewCursor::LayerClass::twoPoint);
    const double percent = Axis(AmplitudeAxisKind).step(*pointOf(cursor, 0));
    // Fatal, as the expected amplitudes in the table are written for a step of exactly 1.
    ASSERT_EQ(percent, 1.0);
    // A pixel of side 2 is a fraction of a percent: a step of 1 pixel moves a whole one.
    ASSERT_LT((zHigh - zLow) / canvasHeight, percent);
    struct Case
    {
        const char *what;
        int steps;
        int side;
        bool lastActive;
        QPointF first;
        QPointF last;
    };
    // Here 0.5, so five pixels left take x from 10 to 7.5. One pixel of side 2 would also be 0.5,
    // but the axis step raises it to 1 and the sign is kept: 1 becomes 2 or 0.
    const double pixelX = (xHigh - xLow) / canvasWidth;
    const Case cases[] = {
        {"one pixel right", 1, 1, false, {10.0 + pixelX, 1.0}, {30.0, 2.0}},
        {"five pixels left", -5, 1, false, {10.0 - 5 * pixelX, 1.0}, {30.0, 2.0}},
        {"one pixel down: a whole percent", 1, 2, false, {10.0, 2.0}, {30.0, 2.0}},
        {"one pixel up: a whole percent back", -1, 2, false, {10.0, 0.0}, {30.0, 2.0}},
        {"the last point when it is active", 3, 1, true, {10.0, 1.0}, {30.0 + 3 * pixelX, 2.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        place(cursor, {{10.0, 1.0}, {30.0, 2.0}});
        // Set in every case, because the choice of the active point would otherwise carry over
        // from the case before.
        cursor->setLastPointActive(c.lastActive);
        cursor->step(c.steps, c.side);
        const QList<QPointF> values = valuesOf(cursor);
        // Side 1 moves by fractions taken from float ranges and gets a small tolerance. Side 2
        // moves by whole percents and is compared as equal.
        EXPECT_NEAR(values.at(0).x(), c.first.x(), 1e-4);
        EXPECT_DOUBLE_EQ(values.at(0).y(), c.first.y());
        EXPECT_NEAR(values.at(1).x(), c.last.x(), 1e-4);
        EXPECT_DOUBLE_EQ(values.at(1).y(), c.last.y());
    }
}

TEST_F(HViewCursorMovesTest, aStepTakesTheCursorsRangeWhileADragFollowsTheViewsTransform)
{
    MovingCursor *cursor = addMoving(2, 2, HViewCursor::LayerClass::twoPoint);
    // The cursor narrows side 1 to 50 of the view's 100.
    cursor->narrowedSpan = 50.0f;
    place(cursor, {{10.0, 10.0}, {30.0, 20.0}});
    cursor->step(4, 1);
    // A pixel of the narrowed range is 50 / 200 = 0.25, so four pixels lead from 10 to 11. The
    // view's own range would give 12, well outside the tolerance.
    expectNear(valuesOf(cursor), {{10.0 + 4 * 50.0 / canvasWidth, 10.0}, {30.0, 20.0}});
    int handle = 8;
    cursor->dragTo(handle, 150, 30, 0);
    // The drag ignores the narrowing: pixel 150 is 55 in the view's range, where the narrowed
    // range would give 17.5.
    expectNear(valuesOf(cursor), {{xAt(150), zAt(30)}, {30.0, 20.0}});

    // Mirrored side ranges turn the step around with them.
    cursor->narrowedSpan = 0.0f;
    // With the ends exchanged, x falls from 80 at the left to -20 at the right. Four pixels right
    // then lead from 10 down to 8.
    view->dataMapping().sampleStart = xHigh;
    view->dataMapping().sampleEnd = xLow;
    place(cursor, {{10.0, 10.0}, {30.0, 20.0}});
    cursor->step(4, 1);
    expectNear(valuesOf(cursor), {{10.0 - 4 * (xHigh - xLow) / canvasWidth, 10.0}, {30.0, 20.0}});
    cursor->dragTo(handle, 150, 30, 0);
    // Written out because xAt assumes the unmirrored range: 80 - 100 * 150 / 200 = 5.
    expectNear(valuesOf(cursor), {{xHigh + (xLow - xHigh) * 150.0 / canvasWidth, zAt(30)}, {30.0, 20.0}});
}

TEST_F(HViewCursorMovesTest, theShapeModeTheFreehandKindAndAPlacementChooseWhatMoves)
{
    // A freehand cursor's body moves both its points by the same deltas.
    MovingCursor *freehand = addMoving(LayerProperties::freehandKind, 2, HViewCursor::LayerClass::twoPoint);
    place(freehand, {{10.0, 10.0}, {30.0, 20.0}});
    freehand->setPixel(QPoint(60, 100));
    freehand->beginDrag(60, 100, 0);
    int handle = 2;
    freehand->dragTo(handle, 80, 60, 0);
    // The deltas run from the first point's value to the mouse's value, not from the press to the
    // mouse. Here dx is 20 - 10 = 10 and dz is 35 - 10 = 25, although the mouse went up by 40
    // pixels.
    const double dx = xAt(80) - 10.0;
    const double dz = zAt(60) - 10.0;
    expectNear(valuesOf(freehand), {{10.0 + dx, 10.0 + dz}, {30.0 + dx, 20.0 + dz}});

    // Placing drags a single point only.
    MovingCursor *pair = addMoving(2, 2, HViewCursor::LayerClass::twoPoint);
    place(pair, {{10.0, 10.0}, {30.0, 20.0}});
    // The shape field is still 0, so the base's own mode applies and the placement must leave both
    // points alone.
    pair->placeAt(100, 50);
    expectNear(valuesOf(pair), {{10.0, 10.0}, {30.0, 20.0}});
    // The layer keeps its two points; the shape mode alone makes the same call move the first one,
    // to (30, 30).
    pair->shape = 1;
    pair->placeAt(100, 50);
    expectNear(valuesOf(pair), {{xAt(100), zAt(50)}, {30.0, 20.0}});

    // With two corners the first corner moves alone, the last keeps its place.
    pair->shape = 2;
    place(pair, {{10.0, 10.0}, {30.0, 20.0}});
    handle = 8;
    pair->dragTo(handle, 120, 40, 0);
    expectNear(valuesOf(pair), {{xAt(120), zAt(40)}, {30.0, 20.0}});
}

TEST_F(HViewCursorMovesTest, aMovedTwoPointLayerLetsGoOfThePeakItFollowed)
{
    // Gates, whose synchronisation settings are enabled.
    MovingCursor *pair = addMoving(LayerProperties::gateKind, 2, HViewCursor::LayerClass::twoPoint);
    // Same kind and number of points as the other gate, so the different outcome can come from the
    // layer class only.
    MovingCursor *plain = addMoving(LayerProperties::gateKind, 2, HViewCursor::LayerClass::plain);
    const auto follow = [](HViewCursor *cursor) {
        hmi::param::ParamLocker locker;
        cursor->layer()->syncMode()->setValue(TrackingGateSync);
        cursor->layer()->levelFollowsPeak()->setValue(true);
    };
    const auto following = [](HViewCursor *cursor) {
        hmi::param::ParamLocker locker;
        // The tracking mode set above reads back as 1. Both settings must hold for the cursor to
        // count as following, so the released gate is checked on each of them separately below.
        return cursor->layer()->syncModeValue() == 1 && cursor->layer()->levelFollowsPeak()->value();
    };
    for (bool byDrag : {true, false}) {
        SCOPED_TRACE(byDrag ? "a drag" : "a step");
        for (MovingCursor *cursor : {pair, plain}) {
            // Needed in both passes, since the drag of the first pass has already released one of
            // the gates. The assertion after it keeps the step from passing merely because nothing
            // was being followed.
            follow(cursor);
            ASSERT_TRUE(following(cursor));
            int handle = 8;
            byDrag ? cursor->dragTo(handle, 40, 40, 0) : cursor->step(1, 1);
        }
        dropPlacementErrors();
        EXPECT_FALSE(following(pair));
        {
            hmi::param::ParamLocker locker;
            EXPECT_EQ(pair->layer()->syncModeValue(), 0);
            EXPECT_FALSE(pair->layer()->levelFollowsPeak()->value());
        }
        EXPECT_TRUE(following(plain)) << "a layer of one found point has no pairing";
    }
}

TEST_F(HViewCursorMovesTest, aCursorWhoseLayerIsGoneIsNeitherDraggedNorSteppedAndSaysWhy)
{
    MovingCursor *cursor = addMoving(2, 2, HViewCursor::LayerClass::twoPoint);
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamList *list = cursor->layerList();
        // Takes away the layer but leaves the cursor object registered, which is the state under
        // test. The lock is released at the end of this block, before the cursor is used.
        list->remove(list->child(cursor->id()));
    }
    cursor->beginDrag(50, 50, 0);
    // Each call is followed at once by its own check, so a message cannot be credited to the wrong
    // action.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("was not picked up: its layer is gone")));
    int handle = 8;
    cursor->dragTo(handle, 50, 50, 0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("was not dragged: its layer is gone")));
    cursor->step(1, 2);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("was not stepped: its layer is gone")));
}

TEST_F(HViewCursorMovesTest, aViewWithoutAPictureMovesNothingAndSaysSo)
{
    MovingCursor *cursor = addMoving(2, 2, HViewCursor::LayerClass::twoPoint);
    // Placed once, ahead of the loop: no case may move a point, so these values must still be
    // there after every one.
    place(cursor, {{10.0, 10.0}, {30.0, 20.0}});
    struct Case
    {
        const char *what;
        int width;
        int height;
    };
    const Case cases[] = {{"no canvas", 0, 0}, {"no width", 0, 50}, {"no height", 50, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        delete view->geometry().canvas;
        // Gives null for the first case and an existing canvas with one empty side for the others.
        // The width and height in the geometry stay at 200 and 100, so it is the canvas that
        // decides whether there is a picture.
        view->geometry().canvas = c.width || c.height ? new DrawingCanvas(view.get(), c.width, c.height) : nullptr;
        const std::string text = loggedInfo([&] {
            int handle = 8;
            cursor->beginDrag(50, 50, 0);
            cursor->dragTo(handle, 50, 50, 0);
            cursor->step(3, 1);
            cursor->placeAt(10, 10);
        });
        EXPECT_NE(text.find("no picture yet"), std::string::npos) << text;
        // The values come from the layer's points, so they can be read without a canvas.
        expectNear(valuesOf(cursor), {{10.0, 10.0}, {30.0, 20.0}});
    }
}

TEST_F(HViewCursorMovesTest, onlyASingleLineCursorTellsTheViewThatFollowsItAfterADragOrAStep)
{
    MovingCursor *followed = addMoving(2, 2, HViewCursor::LayerClass::twoPoint);
    MovingCursor *other = addMoving(2, 2, HViewCursor::LayerClass::twoPoint);
    // Both followers live on the stack and are gone before the fixture is torn down. They differ
    // only in the cursor id they follow, so the second one shows that the notice is not sent to
    // every view.
    FollowerView follower(fileKey, view->scanKey(), followed->id());
    FollowerView elsewhere(fileKey, view->scanKey(), other->id());
    struct Case
    {
        const char *what;
        bool singleLine;
        int handle; // 0: a key step
        int hooks;
    };
    // The notice depends on the single line and not on a change: handle 12 moves no point and
    // still counts one hook.
    const Case cases[] = {
        {"a drag of a single-line cursor", true, 8, 1},
        {"a step of a single-line cursor", true, 0, 1},
        {"a drag by a handle that moves nothing", true, 12, 1},
        {"a drag of a crosshair", false, 8, 0},
        {"a step of a crosshair", false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        place(followed, {{10.0, 10.0}, {30.0, 20.0}});
        // Zeroed after the points are placed, so a notice caused by the placement is not counted.
        follower.hooks = 0;
        elsewhere.hooks = 0;
        followed->setOneLine(c.singleLine);
        int handle = c.handle;
        handle ? followed->dragTo(handle, 60, 30, 0) : followed->step(2, 1);
        dropPlacementErrors();
        EXPECT_EQ(follower.hooks, c.hooks);
        EXPECT_EQ(elsewhere.hooks, 0) << "the view follows another cursor";
    }
    // A view without a picture moves nothing and tells no one.
    followed->setOneLine(true);
    delete view->geometry().canvas;
    view->geometry().canvas = nullptr;
    follower.hooks = 0;
    // Called for its capturing of the log only; the text is not checked here.
    loggedInfo([&] { followed->step(2, 1); });
    EXPECT_EQ(follower.hooks, 0);
}

} // namespace
