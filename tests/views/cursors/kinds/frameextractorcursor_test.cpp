// The frame extractor on the views of the view tests' data file: its
// default frame, its band along the frame axis and the slide along it
// alone, its dashed line at the frame's pixel, no readings, and the error
// line of a point off the data at every rebuild, and the default placement
// again only when its axes change; on the A-scan, which has no frame axis,
// no area, no line and no step.
#include "views/cursors/kinds/frameextractorcursor.h"

#include "frameviewcursortest.h"

#include "document/filenode.h"

#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/axispair.h"
#include "config/layers/cursorreadings.h"

#include "param/core/paramlist.h"
#include "param/values/boolvalueleaf.h"

#include <cmath>
#include <functional>

namespace frameextractorcursortest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

class FrameExtractorCursorTest : public FrameViewCursorTest
{
protected:
    void SetUp() override
    {
        FrameViewCursorTest::SetUp();
        FrameExtractorCursor::registerKind();
    }

    void TearDown() override
    {
        HViewCursorManager::registerKind(FrameExtractorCursor::frameExtractorKind, nullptr);
        FrameViewCursorTest::TearDown();
    }

    // A frame extractor on the view, standing on the data of beam 1 at the
    // frame.
    FrameExtractorCursor *addExtractor(HView &on, int frame)
    {
        auto *cursor = addCursor<FrameExtractorCursor>(on, FrameExtractorCursor::frameExtractorKind);
        if (!cursor)
            return nullptr;
        ParamLocker locker;
        CursorMeasurements &point = pointOf(cursor);
        point.setPosition(point.record().indexPosition, frame * kAxisStep);
        point.setIndexes(kSamples / 2, 1);
        return cursor;
    }

    static int winningPriority(HViewCursor *cursor, const QPoint &pixel)
    {
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        int best = 0;
        for (const CursorHitArea &area : cursor->hitAreas()) {
            if (area.priority > best && area.polygon.containsPoint(pixel, Qt::OddEvenFill))
                best = area.priority;
        }
        return best;
    }
};

TEST_F(FrameExtractorCursorTest, aNewOneStandsAtTheCentringFractionOfTheRecordedScanRange)
{
    showTopView();
    auto *cursor = addCursor<FrameExtractorCursor>(*top, FrameExtractorCursor::frameExtractorKind);
    ASSERT_TRUE(cursor);
    double start = 0.0;
    double stop = 0.0;
    {
        ParamLocker locker;
        const EncoderAxisConfig *axis = file->configRoot()->encoders()->scanAxis();
        start = axis->startValue();
        stop = axis->stopValue();
        EXPECT_TRUE(cursor->layer()->movedLeaf()->value());
        EXPECT_TRUE(cursor->layer()->snapToData()->value());
    }
    // The file records frames 0 to kFramesPerLine - 1 of each line.
    ASSERT_DOUBLE_EQ(stop - start, (kFramesPerLine - 1) * kAxisStep);
    EXPECT_DOUBLE_EQ(scanPositionOf(cursor), start + (stop - start) * FrameExtractorCursor::centreFraction);
}

TEST_F(FrameExtractorCursorTest, anUnmovedOneGoesBackToItsDefaultOnlyWhenItsAxesChange)
{
    // A frame well away from the default one.
    constexpr int kPlaced = 2;
    showTopView();
    FrameExtractorCursor *cursor = addExtractor(*top, kPlaced);
    ASSERT_TRUE(cursor);
    double centre = 0.0;
    {
        ParamLocker locker;
        const EncoderAxisConfig *axis = file->configRoot()->encoders()->scanAxis();
        centre = axis->startValue() + (axis->stopValue() - axis->startValue()) * FrameExtractorCursor::centreFraction;
    }
    ASSERT_GT(std::abs(centre - kPlaced * kAxisStep), kAxisStep);
    // Placed by a program, not by the user: the default placement may move it.
    const auto placeUnmoved = [cursor] {
        ParamLocker locker;
        CursorMeasurements &point = pointOf(cursor);
        point.setPosition(point.record().indexPosition, kPlaced * kAxisStep);
        cursor->layer()->movedLeaf()->setValue(false);
    };

    // Every rendering sets the zoom step again, which applies the same
    // layout once more.
    placeUnmoved();
    top->setZoomStep(top->zoomStep());
    top->applyLayoutMode(quint32(top->layoutMode()), true);
    EXPECT_DOUBLE_EQ(scanPositionOf(cursor), kPlaced * kAxisStep) << "nothing changed";

    struct Case
    {
        const char *what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"its layer lost the view's axes, then the zoom step is set",
         [this, cursor] {
             {
                 ParamLocker locker;
                 cursor->layer()->setAxes(AxisPair());
             }
             top->setZoomStep(top->zoomStep());
         }},
        {"a new layout mode", [this] { top->applyLayoutMode(2, false); }},
        {"back to the first mode, forced", [this] { top->applyLayoutMode(0, true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeUnmoved();
        c.change();
        EXPECT_DOUBLE_EQ(scanPositionOf(cursor), centre);
        ParamLocker locker;
        EXPECT_NE(cursor->layer()->axes().first(), nullptr);
    }
}

TEST_F(FrameExtractorCursorTest, onTheTopViewItsOneBandLiesAlongTheFrameAxisAndOnTheAScanItHasNone)
{
    showTopView();
    showAScan();
    FrameExtractorCursor *onTop = addExtractor(*top, 20);
    FrameExtractorCursor *onAScan = addExtractor(*ascan, 20);
    ASSERT_TRUE(onTop && onAScan);
    onTop->prepare();
    onAScan->prepare();
    const QPoint at = onTop->pixelPos(0);
    // g = 4: the band runs from int(x - 6 c) = x - 3 to x + 2, the last
    // column its edge.
    struct Case
    {
        const char *what;
        QPoint press;
        int priority;
    };
    const Case cases[] = {
        {"on the line", at, FrameExtractorCursor::columnBandPriority},
        {"at the top", {at.x(), 0}, FrameExtractorCursor::columnBandPriority},
        {"at the bottom", {at.x(), viewHeight - 2}, FrameExtractorCursor::columnBandPriority},
        {"at the band's left edge", {at.x() - 3, at.y()}, FrameExtractorCursor::columnBandPriority},
        {"inside its right edge", {at.x() + 1, at.y()}, FrameExtractorCursor::columnBandPriority},
        {"left of it", {at.x() - 4, at.y()}, 0},
        {"right of it", {at.x() + 3, at.y()}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(winningPriority(onTop, c.press), c.priority) << c.what;
    const QMutexLocker guard = HViewCursor::lockCursor(onAScan);
    EXPECT_TRUE(onAScan->hitAreas().isEmpty()) << "the A-scan has no frame axis";
}

TEST_F(FrameExtractorCursorTest, dragsAndStepsSlideItAlongTheFrameAxisOnly)
{
    showTopView();
    showAScan();
    FrameExtractorCursor *onTop = addExtractor(*top, 20);
    FrameExtractorCursor *onAScan = addExtractor(*ascan, 20);
    ASSERT_TRUE(onTop && onAScan);
    const auto xOf = [](HViewCursor *cursor) {
        ParamLocker locker;
        return pointOf(cursor).record().x;
    };
    const double x = xOf(onTop);
    onTop->wheelStep(true, 120, Qt::Vertical);
    EXPECT_GT(scanPositionOf(onTop), 20 * kAxisStep);
    onTop->wheelStep(false, -120, Qt::Vertical);
    EXPECT_DOUBLE_EQ(scanPositionOf(onTop), 20 * kAxisStep) << "and back";
    onTop->step(1, 2);
    EXPECT_DOUBLE_EQ(xOf(onTop), x) << "a step across the frame axis moves nothing";
    EXPECT_DOUBLE_EQ(scanPositionOf(onTop), 20 * kAxisStep);

    // A drag of the band down and to the right, as the manager makes it:
    // two pixels a frame across the view's width.
    onTop->prepare();
    const QPoint from = onTop->pixelPos(0);
    const QPoint to = from + QPoint(8, 8);
    int handle = winningPriority(onTop, from);
    ASSERT_EQ(handle, FrameExtractorCursor::columnBandPriority);
    onTop->beginDrag(from.x(), from.y(), 0);
    onTop->dragTo(handle, to.x(), to.y(), 0);
    EXPECT_NEAR(scanPositionOf(onTop), 24 * kAxisStep, kAxisStep);
    EXPECT_DOUBLE_EQ(xOf(onTop), x) << "the drag slides along the frames only";

    const CursorPointRecord before = [onAScan] {
        ParamLocker locker;
        return pointOf(onAScan).record();
    }();
    onAScan->wheelStep(true, 120, Qt::Vertical);
    onAScan->step(1, 1);
    onAScan->step(1, 2);
    ParamLocker locker;
    EXPECT_EQ(pointOf(onAScan).record(), before) << "without a frame axis it ignores steps";
}

TEST_F(FrameExtractorCursorTest, itDrawsADashedLineAtTheFramesPixelAndNothingWithoutAFrameAxis)
{
    showTopView();
    showAScan();
    const int frame = 20;
    FrameExtractorCursor *onTop = addExtractor(*top, frame);
    ASSERT_TRUE(addExtractor(*ascan, frame));
    const QImage image = drawnCursors(*top);
    const QPoint at = onTop->pixelPos(0);
    // The frame's cell of the line's frames spread over the width.
    const int shown = frame - top->dataMapping().firstFrameIndex;
    const double cell = double(viewWidth) / kFramesPerLine;
    EXPECT_GE(at.x(), std::floor(shown * cell));
    EXPECT_LT(at.x(), (shown + 1) * cell);
    const QRgb pen = 0xFF000000 | onTop->color();
    ASSERT_NE(pen, background);
    const int drawn = pixelsInColumn(image, at.x(), pen);
    EXPECT_GT(drawn, viewHeight / 3) << "dashes down the whole height";
    EXPECT_LT(drawn, viewHeight) << "with gaps between them";
    EXPECT_EQ(drawnPixels(image), drawn) << "one column, no square";

    EXPECT_EQ(drawnPixels(drawnCursors(*ascan)), 0);
    EXPECT_EQ(labelPixels(image, pen), 0) << "no label while unselected";

    // Selected, its label shows its place along the frame axis.
    top->cursorManager().selectCursorAt(0);
    onTop->updateColor();
    EXPECT_GT(labelPixels(drawnCursors(*top), 0xFF000000 | onTop->color()), 0);
    ascan->cursorManager().selectCursorAt(0);
    EXPECT_EQ(drawnPixels(drawnCursors(*ascan)), 0) << "nor a label without a frame axis";
}

TEST_F(FrameExtractorCursorTest, itPublishesNoReadings)
{
    showTopView();
    int before = 0;
    {
        ParamLocker locker;
        before = file->excludedList()->childCount();
    }
    FrameExtractorCursor *cursor = addExtractor(*top, 10);
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->derivedNodes().isEmpty());
    ParamLocker locker;
    EXPECT_EQ(file->excludedList()->childCount(), before);
}

TEST_F(FrameExtractorCursorTest, aPointOffTheDataIsLoggedAtEveryRebuild)
{
    showTopView();
    FrameExtractorCursor *cursor = addExtractor(*top, 20);
    ASSERT_TRUE(cursor);
    {
        // A layout may clear the snap; the point then goes left of every
        // beam.
        ParamLocker locker;
        cursor->layer()->snapToData()->setValue(false);
        pointOf(cursor).setCoordinates(-10 * kBeamPitch, 0.0, nearDepth);
        ASSERT_FALSE(pointOf(cursor).onData()->value());
    }
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        cursor->prepare();
        const QStringList errors = takeLoggedErrors();
        ASSERT_EQ(errors.size(), 1) << rebuild;
        EXPECT_TRUE(errors.first().contains(QLatin1String("stands on no frame"))) << qPrintable(errors.first());
        EXPECT_TRUE(errors.first().contains(cursor->id()));
    }
    {
        ParamLocker locker;
        pointOf(cursor).setIndexes(kSamples / 2, 1);
    }
    cursor->prepare();
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace frameextractorcursortest
