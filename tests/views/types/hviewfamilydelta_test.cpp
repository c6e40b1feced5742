// The scan-axis view base, shown on the top view of the view tests' data
// file (40 frames per line): the frame under a pixel, the zoom around a
// frame by the wheel and its bounds, the aspect-ratio mode, panning by a
// Control-drag, leaves held by another transaction, and the scale record;
// after a zoom the frame under the pointer is drawn in the same column.
#include "topviewfixture.h"

#include "param/catalogue/dataviewoptionentries.h"
#include "param/core/paramsys.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

class ScanAxisBaseTest : public TopViewTest
{
protected:
    void SetUp() override
    {
        TopViewTest::SetUp();
        makeTopView();
    }

    // The zoom and the first shown frame as the options hold them, with the
    // mapping brought up to date.
    void setWindow(double zoom, int frameStart)
    {
        {
            ParamLocker locker;
            option(*top, keys::zoom)->setVariant(zoom);
            option(*top, keys::frameStart)->setVariant(frameStart);
        }
        top->refreshShownFrames();
    }

    double zoom() { return option(*top, keys::zoom)->variantValue().toDouble(); }
    int frameStart() { return option(*top, keys::frameStart)->integerValue(); }
    int shownFrames()
    {
        top->refreshShownFrames();
        return int(top->dataMapping().frameCount);
    }

    void wheel(int x, int delta)
    {
        QWheelEvent event(QPointF(x, 10), QPointF(x, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        top->wheelZoom(nullptr, &event);
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, at, button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), modifiers);
        if (type == QEvent::MouseButtonPress)
            top->mousePressed(nullptr, &event);
        else if (type == QEvent::MouseMove)
            top->mouseMoved(nullptr, &event);
        else
            top->mouseReleased(nullptr, &event);
    }

    // Puts the leaf in the hands of a transaction that has ended.
    static void lockInAnotherTransaction(Param *leaf)
    {
        ParamLocker locker;
        leaf->setEditState(Param::LockedEdit);
        leaf->claimForCurrentTransaction();
    }
};

TEST_F(ScanAxisBaseTest, aPixelShowsTheFrameOfItsShareOfTheShownFrames)
{
    struct Case
    {
        const char *what;
        int mode;
        int width;
        int x;
        int y;
        int frame;
    };
    // 40 frames from frame 10 over 80 pixels (50 down): two pixels a frame,
    // halves rounded up.
    const Case cases[] = {
        {"the first pixel", 0, 80, 0, 7, 10},    {"a pixel between two frames", 0, 80, 41, 7, 10 + 21},
        {"the far edge", 0, 80, 80, 7, 10 + 40}, {"beyond the far edge", 0, 80, 200, 7, 10 + 40},
        {"mirrored", 1, 80, 41, 7, 10 + 20},     {"down the view", 2, 80, 7, 25, 10 + 20},
        {"a special layout", 4, 80, 41, 7, -1},  {"before the first resize", 0, 0, 41, 7, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        top->applyLayoutMode(quint32(c.mode), true);
        top->geometry().width = c.width;
        top->geometry().height = viewHeight;
        top->dataMapping().firstFrameIndex = 10;
        top->dataMapping().frameCount = 40;
        EXPECT_EQ(top->pixelToFrame(c.x, c.y), c.frame);
    }
}

TEST_F(ScanAxisBaseTest, theWheelZoomsAroundTheFrameUnderThePointerWithinTheBounds)
{
    // The highest zoom still shows the fewest frames.
    const double upper = HViewFamilyDelta::zoomMinimum * HViewFamilyDelta::zoomFactor * kFramesPerLine
        / HViewFamilyDelta::fewestShownFrames;
    ASSERT_LT(upper, HViewFamilyDelta::zoomMaximum);
    const double in = HViewFamilyDelta::zoomIncrement * HViewFamilyDelta::zoomThreshold;
    const double out = HViewFamilyDelta::zoomIncrement * HViewFamilyDelta::zoomOutDirection;
    struct Case
    {
        const char *what;
        double zoom;
        int frameStart;
        int x;
        int delta;
        double zoomAfter;
        int frameStartAfter;
        // The frame under the pointer stays there, unless the window is
        // clamped away from it.
        bool stays;
    };
    // Frames shown: 40 at zoom 1, 27 at 1.5, 20 at 2, 16 at 2.5, 11 at 3.8,
    // 10 at 4.
    const Case cases[] = {
        {"less than a notch", 1.0, 0, 40, 119, 1.0, 0, true},
        {"two notches zoom once", 1.0, 0, 40, 240, 1.0 + in, 6, true},
        {"at the first shown frame", 2.0, 5, 0, 120, 2.0 + in, 5, true},
        {"out at the lowest zoom", 1.0, 0, 40, -120, 1.0, 0, true},
        {"in to the highest zoom", upper - 0.2, 0, 40, 120, upper, 1, true},
        {"out near the end of the line", 2.0, 20, 78, -120, 2.0 + out, 13, false},
        {"out until all frames fit", 1.0 - out, 13, 78, -120, 1.0, 0, true},
        // A zoom that shows no frame keeps no share: the frame under the
        // pointer becomes the first shown. The zoom option refuses such a
        // zoom, so the view meets it only after its line has lost frames.
        {"in from a zoom that shows no frame", HViewFamilyDelta::zoomMaximum, 5, 40, 120, upper, 5, false},
    };
    const double noFrameShown = cases[std::size(cases) - 1].zoom;
    ASSERT_TRUE(top->widget() == nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.zoom == noFrameShown) {
            const unsigned frames = top->viewParams()->frameCount();
            top->viewParams()->setFrameCount(frames * 1000);
            setWindow(c.zoom, c.frameStart);
            top->viewParams()->setFrameCount(frames);
            top->refreshShownFrames();
            ASSERT_NEAR(zoom(), c.zoom, HViewFamilyDelta::zoomTolerance);
        } else {
            setWindow(c.zoom, c.frameStart);
        }
        const int frame = top->pixelToFrame(c.x, 10);
        wheel(c.x, c.delta);
        EXPECT_NEAR(zoom(), c.zoomAfter, HViewFamilyDelta::zoomTolerance);
        EXPECT_EQ(frameStart(), c.frameStartAfter);
        EXPECT_EQ(shownFrames(), int(std::lround(kFramesPerLine / c.zoomAfter)));
        if (c.stays) {
            EXPECT_EQ(top->pixelToFrame(c.x, 10), frame);
        }
    }
}

TEST_F(ScanAxisBaseTest, afterAZoomTheFrameUnderThePointerIsDrawnInTheSameColumn)
{
    // The box ends above the peak of beam 2 on the frames whose peak lies
    // deepest: its row alternates between the peak and the low level with
    // the frame, and the picture tells the frames apart.
    placeBox(boxLeft, nearDepth, boxRight, depthOfSample(peakSample(2, 2) + 1));
    const int row = int(std::trunc((2 * kBeamPitch - boxLeft) * viewHeight / (boxRight - boxLeft)));
    const auto drawn = [this](int frames) {
        top->resizeContent();
        return waitUntil([this, frames] {
            QCoreApplication::processEvents();
            HViewLock lock(top.get());
            return top->renderData().kind == RenderInput::FrameList && top->renderData().frames.size() == frames;
        });
    };
    // The frame that the picture draws in a column: the shown frames spread
    // over the width, each column taking the frame at or left of its share.
    const auto frameDrawnAt = [this](int x) { return frameStart() + int(double(x) / viewWidth * shownFrames()); };
    setWindow(1.0, 0);
    ASSERT_TRUE(drawn(kFramesPerLine));
    std::vector<QRgb> frameColour(kFramesPerLine, 0);
    for (int x = 0; x < viewWidth; ++x)
        frameColour[std::size_t(frameDrawnAt(x))] = pixel(x, row);
    ASSERT_NE(std::count(frameColour.begin(), frameColour.end(), frameColour.front()), kFramesPerLine);

    struct Case
    {
        const char *what;
        double zoom;
        int frameStart;
        int x;
        int delta;
    };
    // Frames shown: 40 at zoom 1, 27 at 1.5, 20 at 2, 16 at 2.5. The
    // pointer names the nearest frame and the columns draw the frame at or
    // left of their share, so the pointers sit where the shown frames divide
    // the width evenly before and after the zoom.
    const Case cases[] = {
        {"in at the first column", 1.0, 0, 0, 120},
        {"in at the middle", 2.0, 5, 40, 120},
        {"in left of the middle", 2.0, 5, 20, 120},
        {"out at the middle", 2.5, 8, 40, -120},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(c.zoom, c.frameStart);
        ASSERT_TRUE(drawn(shownFrames()));
        const int frame = frameDrawnAt(c.x);
        ASSERT_EQ(frame, top->pixelToFrame(c.x, row));
        wheel(c.x, c.delta);
        ASSERT_NE(zoom(), c.zoom);
        ASSERT_TRUE(drawn(shownFrames()));
        EXPECT_EQ(pixel(c.x, row), frameColour[std::size_t(frame)])
            << "the frame under the pointer stays in its column";
        EXPECT_EQ(frameDrawnAt(c.x), frame);
        for (int x = 0; x < viewWidth; ++x)
            EXPECT_EQ(pixel(x, row), frameColour[std::size_t(frameDrawnAt(x))]) << "column " << x;
    }
}

TEST_F(ScanAxisBaseTest, theAspectRatioModeFitsTheZoomAndKeepsTheWheelOff)
{
    struct Case
    {
        const char *what;
        double x2;
        int height;
        double fitted;
    };
    // Both axes at one scale: the box's 5 mm over the height, the 40 frames
    // of 1 mm over the width of 80 pixels. At 20 pixels down, 20 frames fit:
    // zoom 2; at 50 pixels 8 frames, a zoom of 5 beyond the highest, 4.
    const Case cases[] = {
        {"a zoom within the bounds", boxRight, 20, 2.0},
        {"a zoom beyond the highest", boxRight, 50, 4.0},
        {"a box without width stores nothing", boxLeft, 50, 1.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeBox(boxLeft, nearDepth, c.x2, farDepth);
        top->geometry().height = c.height;
        setWindow(1.5, 0);
        {
            ParamLocker locker;
            option(*top, keys::aspectRatioModeToggle)->setVariant(true);
        }
        QCoreApplication::processEvents();
        EXPECT_NEAR(zoom(), c.fitted, HViewFamilyDelta::zoomTolerance);
        auto *zoomLeaf = static_cast<Parameter::Zoom *>(option(*top, keys::zoom));
        EXPECT_FALSE(zoomLeaf->bothOptionFlags()) << "the zoom follows the geometry only";
        top->refreshShownFrames();
        wheel(40, 120);
        EXPECT_NEAR(zoom(), c.fitted, HViewFamilyDelta::zoomTolerance) << "the wheel does nothing";

        {
            ParamLocker locker;
            option(*top, keys::aspectRatioModeToggle)->setVariant(false);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(zoomLeaf->bothOptionFlags());
        EXPECT_NEAR(zoom(), c.fitted, HViewFamilyDelta::zoomTolerance) << "switched off, the zoom stays";
    }
}

TEST_F(ScanAxisBaseTest, onALineWithoutFramesTheWheelAndTheAspectRatioModeKeepTheZoom)
{
    placeBox(boxLeft, nearDepth, boxRight, farDepth);
    top->geometry().height = 20;
    setWindow(3.0, 0);
    const unsigned frames = top->viewParams()->frameCount();
    // A line without frames, as a file without frames gives.
    top->viewParams()->setFrameCount(0);
    top->dataMapping().frameCount = 0;
    const struct
    {
        const char *what;
        std::function<void()> act;
    } cases[] = {
        {"the wheel in", [this] { wheel(40, 120); }},
        {"the wheel out", [this] { wheel(40, -120); }},
        {"the aspect-ratio fit",
         [this] {
             {
                 ParamLocker locker;
                 option(*top, keys::aspectRatioModeToggle)->setVariant(true);
             }
             top->viewParams()->setFrameCount(0);
             top->dataMapping().frameCount = 0;
             top->fitZoomToAspectRatio();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_NEAR(zoom(), 3.0, HViewFamilyDelta::zoomTolerance);
    }
    top->viewParams()->setFrameCount(frames);
}

TEST_F(ScanAxisBaseTest, aControlDragPansAlongTheScanAxisOnly)
{
    struct Case
    {
        const char *what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool pans;
    };
    const Case cases[] = {
        {"Control and the left button", Qt::LeftButton, Qt::ControlModifier, true},
        {"Control, Shift and the left button", Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Control and the right button", Qt::RightButton, Qt::ControlModifier, false},
        {"the left button alone", Qt::LeftButton, Qt::NoModifier, false},
    };
    ASSERT_NE(top->fileMode(), 0) << "a view of a file it does not show takes no moves";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(2.0, 10);
        mouse(QEvent::MouseButtonPress, QPoint(40, 25), c.button, c.modifiers);
        EXPECT_EQ(top->isPanning(), c.pans);
        if (c.pans) {
            EXPECT_EQ(top->panStart(), QPoint(40, 0)) << "across the scan axis the drag counts from 0";
        }
        // 20 frames over 80 pixels: 20 pixels to the left are 5 frames on;
        // the move down does not count.
        mouse(QEvent::MouseMove, QPoint(20, 45), c.button, c.modifiers);
        EXPECT_EQ(frameStart(), c.pans ? 15 : 10);
        mouse(QEvent::MouseButtonRelease, QPoint(20, 45), c.button, c.modifiers);
        EXPECT_FALSE(top->isPanning());
    }
}

TEST_F(ScanAxisBaseTest, aPinchZoomsAroundTheFingersAndAPanScrollsTheFramesItCrosses)
{
    const double in = HViewFamilyDelta::zoomIncrement * HViewFamilyDelta::zoomThreshold;
    const double out = HViewFamilyDelta::zoomIncrement * HViewFamilyDelta::zoomOutDirection;
    struct Case
    {
        const char *what;
        bool pinch;
        QPoint at;
        double factor;
        QPoint delta;
        int frameStart;
        double zoomAfter;
        int frameStartAfter;
    };
    // At zoom 2, 20 frames over 80 pixels: four pixels a frame.
    const Case cases[] = {
        {"spreading at the first shown frame", true, {0, 25}, 1.25, {}, 5, 2.0 + in, 5},
        {"closing near the end of the line", true, {78, 25}, 0.8, {}, 20, 2.0 + out, 13},
        {"spreading in the middle", true, {40, 25}, 1.25, {}, 10, 2.0 + in, 12},
        {"a factor of 0", true, {40, 25}, 0.0, {}, 10, 2.0, 10},
        {"a pan to the left", false, {40, 25}, 1.0, {-20, 20}, 10, 2.0, 15},
        {"a pan to the right past the start", false, {40, 25}, 1.0, {60, 0}, 10, 2.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(2.0, c.frameStart);
        const int frame = top->pixelToFrame(c.at.x(), c.at.y());
        EXPECT_TRUE(c.pinch ? top->pinchZoom(c.at, c.factor) : top->gesturePan(c.at, c.delta))
            << "a scan-axis view takes its gestures";
        EXPECT_NEAR(zoom(), c.zoomAfter, HViewFamilyDelta::zoomTolerance);
        EXPECT_EQ(frameStart(), c.frameStartAfter);
        if (c.pinch && c.factor != 0.0 && c.frameStartAfter != 13) {
            EXPECT_EQ(top->pixelToFrame(c.at.x(), c.at.y()), frame) << "the frame between the fingers stays";
        }
    }
    setWindow(2.0, 10);
    top->geometry().width = 0;
    EXPECT_TRUE(top->gesturePan(QPoint(40, 25), QPoint(-20, 0)));
    EXPECT_TRUE(top->pinchZoom(QPoint(40, 25), 1.25));
    EXPECT_EQ(frameStart(), 10) << "no frame under the fingers, nothing scrolled";
    EXPECT_NEAR(zoom(), 2.0, HViewFamilyDelta::zoomTolerance) << "nor zoomed";
}

TEST_F(ScanAxisBaseTest, draggingPastTheLastFrameStopsThereAndWritesNoMore)
{
    setWindow(2.0, 10);
    Leaf *start = option(*top, keys::frameStart);
    mouse(QEvent::MouseButtonPress, QPoint(79, 25), Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseMove, QPoint(0, 25), Qt::LeftButton, Qt::ControlModifier);
    top->refreshShownFrames();
    mouse(QEvent::MouseMove, QPoint(-500, 25), Qt::LeftButton, Qt::ControlModifier);
    top->refreshShownFrames();
    const int last = kFramesPerLine - 20;
    EXPECT_EQ(frameStart(), last);
    quint64 stamp = 0;
    {
        ParamLocker locker;
        stamp = start->modificationStamp();
    }
    mouse(QEvent::MouseMove, QPoint(-900, 25), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(frameStart(), last);
    ParamLocker locker;
    EXPECT_EQ(start->modificationStamp(), stamp) << "an unchanged first frame is not written";
}

TEST_F(ScanAxisBaseTest, leavesThatAnotherTransactionHoldsAreNotWritten)
{
    setWindow(2.0, 10);
    lockInAnotherTransaction(option(*top, keys::frameStart));
    top->scrollFramesBy(5);
    EXPECT_EQ(frameStart(), 10);
    lockInAnotherTransaction(option(*top, keys::zoom));
    wheel(40, 120);
    EXPECT_DOUBLE_EQ(zoom(), 2.0);
    top->resetZoom();
    EXPECT_DOUBLE_EQ(zoom(), 2.0);
}

TEST_F(ScanAxisBaseTest, anInvalidZoomRollsTheTransactionBackAndScrollsNothing)
{
    setWindow(2.0, 10);
    ParamLocker transaction;
    option(*top, keys::frameStart)->setVariant(12);
    option(*top, keys::zoom)->setVariant(std::nan(""));
    ASSERT_FALSE(option(*top, keys::zoom)->isValid());
    wheel(40, 120);
    EXPECT_DOUBLE_EQ(zoom(), 2.0) << "the zoom as last committed";
    EXPECT_EQ(frameStart(), 10) << "the transaction's other changes go too, and nothing scrolls";
}

TEST_F(ScanAxisBaseTest, theScaleRecordStartsAsTheRendererExpectsAndFollowsTheLayout)
{
    ExposedTopView fresh(fileKey, scanKey, boxKey);
    const PixelScale &initial = fresh.renderSettings().pixelScale;
    EXPECT_EQ(fresh.geometry().scale, &fresh.renderSettings());
    const qint32 counts[] = {initial.lineOrigin,   initial.sampleExtent, initial.cellTotal,
                             initial.visibleCells, initial.lineExtent,   initial.sampleOrigin};
    const qint32 expectedCounts[] = {0, 1024, 1, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(counts[i], expectedCounts[i]) << "count " << i;
    for (const float scale :
         {initial.samplesPerPixel, initial.linesPerPixel, initial.pixelsPerLine, initial.pixelsPerSample})
        EXPECT_EQ(scale, HViewFamilyDelta::initialScale);

    // One line per pixel row across, the shown frames along.
    setWindow(2.0, 10);
    render();
    HViewLock lock(top.get());
    const PixelScale &laidOut = top->renderSettings().pixelScale;
    EXPECT_EQ(laidOut.lineOrigin, 0);
    EXPECT_EQ(laidOut.sampleOrigin, 0);
    EXPECT_EQ(laidOut.sampleExtent, viewHeight);
    EXPECT_EQ(laidOut.cellTotal, 20);
    EXPECT_EQ(laidOut.lineExtent, 20);
    EXPECT_FLOAT_EQ(laidOut.samplesPerPixel, float(viewHeight - 1) / viewHeight);
    EXPECT_FLOAT_EQ(laidOut.pixelsPerSample, float(viewHeight) / (viewHeight - 1));
    EXPECT_FLOAT_EQ(laidOut.linesPerPixel, 20.0f / viewWidth);
    EXPECT_FLOAT_EQ(laidOut.pixelsPerLine, viewWidth / 20.0f);
}

} // namespace
