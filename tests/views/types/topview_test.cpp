// The top view drawn from the view tests' data file: each frame's strongest
// sample on the line of each x inside the master box, coloured through the
// view's colour table; the x range of the master, the frames of its scan
// line, its hit list and the interface culling it takes from its source.
#include "topviewfixture.h"

#include "views/framework/colourindex.h"
#include "views/framework/linebuffer.h"

#include "config/layers/cursorreadings.h"

#include "common/loggederrors.h"

#include <cmath>

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// The row of the line that holds the samples at x, one line per pixel row
// over the box's x span.
int rowOfX(double x, double x0, double x2, int rows)
{
    return int(std::trunc((x - x0) * rows / (x2 - x0)));
}

using TopViewDrawingTest = TopViewTest;

TEST_F(TopViewDrawingTest, eachFramesColumnShowsTheLevelOfTheBeamAtTheRowOfItsX)
{
    struct Case
    {
        const char *what;
        double depthEnd;
        int frame;
        qint16 level;
    };
    // Beam 2's peak lies below sample 28 in every frame: a box that ends
    // at sample 20 holds only the low level of that beam.
    ASSERT_GT(peakSample(2, 0), 20);
    const Case cases[] = {
        {"the whole depth, frame 7", farDepth, 7, peakLevel(2)},
        {"the whole depth, frame 31", farDepth, 31, peakLevel(2)},
        {"above the peak", depthOfSample(20), 7, kLowLevel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeBox(boxLeft, nearDepth, boxRight, c.depthEnd);
        makeTopView();
        render();
        const int row = rowOfX(2 * kBeamPitch, boxLeft, boxRight, viewHeight);
        // The line's frames spread over the width.
        const int column = c.frame * viewWidth / kFramesPerLine;
        QRgb expected = 0;
        {
            HViewLock lock(top.get());
            expected = tableColour(top->geometry().palette, levelIndex(c.level));
            ASSERT_EQ(top->geometry().lineCount, viewHeight);
            ASSERT_EQ(top->renderData().frames.size(), kFramesPerLine);
        }
        EXPECT_EQ(pixel(column, row), expected);
        EXPECT_NE(pixel(column, row), pixel(column, 0)) << "no beam lies at the box's left edge";
        top.reset();
    }
}

TEST_F(TopViewDrawingTest, theMastersXRangeIsTheXOfItsFirstAndThirdCornersInTheirOrder)
{
    struct Case
    {
        const char *what;
        int mode;
        double x0;
        double x2;
    };
    // The corners lie on the beams, where a layer may snap them.
    const double beam1 = kBeamPitch;
    const double beam3 = 3 * kBeamPitch;
    const Case cases[] = {
        {"left to right, scan axis across", 0, beam1, beam3},
        {"right to left: x decreases", 0, beam3, beam1},
        {"left to right, scan axis down", 2, beam1, beam3},
        {"right to left, scan axis down", 3, beam3, beam1},
    };
    makeTopView();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeBox(c.x0, nearDepth, c.x2, farDepth);
        top->applyLayoutMode(quint32(c.mode), true);
        float scanStart = -1.0f, scanEnd = -1.0f, xStart = -1.0f, xEnd = -1.0f;
        if (c.mode < 2) {
            top->rangeOfSide1(scanStart, scanEnd);
            top->rangeOfSide2(xStart, xEnd);
        } else {
            top->rangeOfSide1(xStart, xEnd);
            top->rangeOfSide2(scanStart, scanEnd);
        }
        EXPECT_FLOAT_EQ(xStart, float(c.x0));
        EXPECT_FLOAT_EQ(xEnd, float(c.x2));
        // The scan axis from half a step before its first shown frame to
        // half a step past its last.
        EXPECT_FLOAT_EQ(scanStart, float(-0.5 * kAxisStep));
        EXPECT_FLOAT_EQ(scanEnd, float((kFramesPerLine - 1 + 0.5) * kAxisStep));
    }
    top->applyLayoutMode(4, true);
    float start = -1.0f, end = -1.0f;
    top->rangeOfSide1(start, end);
    top->rangeOfSide2(start, end);
    EXPECT_EQ(start, -1.0f) << "a special layout has no ranges";
    EXPECT_EQ(end, -1.0f);
}

TEST_F(TopViewDrawingTest, aMasterOfFewerThanThreeCornersHasNoXRange)
{
    makeTopView();
    {
        ParamLocker locker;
        box()->pointCount()->resize(2);
    }
    float start = -1.0f, end = -1.0f;
    top->rangeOfSide2(start, end);
    EXPECT_EQ(start, -1.0f);
    EXPECT_EQ(end, -1.0f);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("its master has 2 points")));
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "one error line";
}

TEST_F(TopViewDrawingTest, theFrameListIsTheShownWindowOfTheFirstCornersScanLine)
{
    struct Case
    {
        const char *what;
        double indexPosition;
        quint32 framesPerLine;
        int firstShown;
        quint32 shown;
        quint32 encodedAxes;
        quint32 firstFrame;
    };
    const Case cases[] = {
        {"line 1 of 100 frames from frame 10", 1.0, 100, 10, 50, 2, 110},
        {"the whole first line", 0.0, kFramesPerLine, 0, kFramesPerLine, 2, 0},
        {"line 1 of the file", 1.0, kFramesPerLine, 10, 20, 2, kFramesPerLine + 10},
        {"without encoded axes", 1.0, kFramesPerLine, 10, 20, 0, kFramesPerLine + 10},
    };
    makeTopView();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            CursorMeasurements *first = box()->point(0);
            first->setPosition(c.indexPosition, first->record().scanPosition);
            ASSERT_EQ(first->indexStep()->variantValue().toInt(), int(c.indexPosition));
        }
        DataMapping &mapping = top->dataMapping();
        mapping.positionCount = c.framesPerLine;
        mapping.firstFrameIndex = c.firstShown;
        mapping.frameCount = c.shown;
        mapping.encodedAxisCount = c.encodedAxes;
        mapping.indexAxisPosition = -7.0;
        FrameSelection selection;
        top->fillFrameSelection(selection);
        EXPECT_EQ(selection.store, file->frameStore());
        ASSERT_EQ(selection.keys.size(), int(c.shown));
        for (int i = 0; i < selection.keys.size(); ++i)
            EXPECT_EQ(selection.keys.at(i), c.firstFrame + quint32(i)) << i;
        // With encoded axes the view follows the corner's index position.
        EXPECT_DOUBLE_EQ(mapping.indexAxisPosition, c.encodedAxes > 0 ? c.indexPosition : -7.0);
    }
}

TEST_F(TopViewDrawingTest, aCornerOfTheMasterStandsInItsFramesCellAtItsShareOfTheXRange)
{
    struct Case
    {
        const char *what;
        int mode;
        int corner;
        double share; // of the master's x range, from item 0 to item 3
        int frame;
    };
    const Case cases[] = {
        {"the first corner, scan axis across", 0, 0, 0.0, 0},
        {"the last corner on frame 7, scan axis across", 0, 3, 1.0, 7},
        {"the first corner on frame 12, scan axis down", 2, 0, 0.0, 12},
        {"the last corner, scan axis down", 2, 3, 1.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeTopView(c.mode);
        render();
        CursorMeasurements *corner = nullptr;
        int frame = 0;
        {
            ParamLocker locker;
            corner = box()->point(c.corner);
            corner->scanPosition()->setValue(c.frame * kAxisStep);
            frame = corner->scanStep()->value();
        }
        ASSERT_EQ(frame, c.frame);
        int x = -7;
        int y = -7;
        top->pixelOfPoint(corner, x, y);
        const bool across = c.mode < 2;
        const int frameSide = across ? viewWidth : viewHeight;
        const int valueSide = across ? viewHeight : viewWidth;
        int framePixel = across ? x : y;
        int valuePixel = across ? y : x;
        // The pair is mirrored as the view mirrors its picture.
        if (across ? top->isHorizontallyMirrored() : top->isVerticallyMirrored())
            framePixel = frameSide - framePixel;
        if (across ? top->isVerticallyMirrored() : top->isHorizontallyMirrored())
            valuePixel = valueSide - valuePixel;
        const int shown = frame - top->dataMapping().firstFrameIndex;
        const double cell = double(frameSide) / kFramesPerLine;
        EXPECT_GE(framePixel, std::floor(shown * cell));
        EXPECT_LT(framePixel, (shown + 1) * cell);
        EXPECT_EQ(valuePixel, int(c.share * valueSide));
        top.reset();
    }
    makeTopView(4);
    int x = 0;
    int y = 0;
    top->pixelOfPoint(box()->point(0), x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(-1, -1)) << "a special layout places no point";
}

TEST_F(TopViewDrawingTest, theHitListOffersTheGateAndTheSecondXOfTheMaster)
{
    makeTopView();
    const QList<DataDimension> records = top->dataDimensions();
    ASSERT_EQ(records.size(), 2);
    const int kinds[] = {5, 7};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(records[i].shown);
        EXPECT_EQ(records[i].axisKind, kinds[i]);
        EXPECT_EQ(records[i].fileKey, fileKey);
        EXPECT_EQ(records[i].dataSourcePath, top->dataSourcePath());
        EXPECT_EQ(records[i].first, 0);
        EXPECT_EQ(records[i].count, 0);
    }
    EXPECT_EQ(top->dataSourcePath(), boxKey);
}

TEST_F(TopViewDrawingTest, theInterfaceCullingFollowsTheSourceViewAndAnEqualValueIsNotWritten)
{
    makeTopView();
    hmi::param::Leaf *theirs = option(*source, dataviewoptionkeys::iftCulling);
    hmi::param::Leaf *ours = option(*top, dataviewoptionkeys::iftCulling);
    for (const bool culling : {true, false}) {
        SCOPED_TRACE(culling);
        {
            ParamLocker locker;
            theirs->setVariant(culling);
        }
        // The source's change reaches the view from the event loop.
        QCoreApplication::processEvents();
        EXPECT_EQ(ours->variantValue().toBool(), culling);
        quint64 stamp = 0;
        {
            ParamLocker locker;
            stamp = ours->modificationStamp();
        }
        top->refreshCulling();
        ParamLocker locker;
        EXPECT_EQ(ours->modificationStamp(), stamp) << "an equal value is not written";
    }
}

} // namespace
