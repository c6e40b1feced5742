// The top and end views of the master's region on the line-buffer family,
// drawn from the view tests' data file over the box around beams 1 to 3:
// beam 2's peak at the pixel of its x or depth in the colour of its level,
// the region range of the master's points by layout, the index table of
// the lines across the scan axis, the threshold of the master's amplitude,
// and a master of too few points.
#include "acrosstable.h"
#include "regionviewfixture.h"

#include "views/types/hviewfamilyalpha.h"
#include "views/types/hviewkilo.h"
#include "views/types/hviewlima.h"

#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"

#include "common/loggederrors.h"

#include <cmath>

namespace masterregionviewstest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// A column a frame of the line; one line a pixel row.
constexpr int kWidth = 60;
constexpr int kHeight = 50;

using MasterRegionTopViewTest = RegionViewTest<HViewLima>;
using MasterRegionEndViewTest = RegionViewTest<HViewKilo>;

// The image row that holds the place p of the range a to b.
int rowOf(double p, double a, double b, int rows)
{
    return int(std::trunc((p - a) * rows / (b - a)));
}

TEST_F(MasterRegionTopViewTest, eachFramesColumnShowsBeam2sPeakAtTheRowOfItsX)
{
    makeRegionView(0, kWidth, kHeight);
    render();
    const QImage image = picture();
    const int row = rowOf(2 * kBeamPitch, boxLeft, boxRight, kHeight);
    for (const int frame : {0, 7, kFramesPerLine - 1}) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(image.pixel(frame, row), levelColour(peakLevel(2)));
        EXPECT_NE(image.pixel(frame, 0), levelColour(peakLevel(2))) << "beam 2 lies inside the box";
    }
    EXPECT_NE(image.pixel(kFramesPerLine, row), levelColour(peakLevel(2))) << "the line has no more frames";
}

TEST_F(MasterRegionTopViewTest, theModeFlagColoursEachLineByTheDepthOfItsStrongestSample)
{
    // A box around the depths of beam 2's peaks, so that each frame's peak
    // takes another share of it.
    placeBox(boxLeft, depthOfSample(peakSample(2, 0) - 1), boxRight, depthOfSample(peakSample(2, 4) + 1));
    makeRegionView(0, kWidth, kHeight);
    {
        ParamLocker locker;
        hmi::param::Leaf *leaf = option(dataviewoptionkeys::depthAmplitude);
        leaf->setVariant(leaf->allowedValues(false).at(1).second);
    }
    view->rebuildDataMapping();
    ASSERT_TRUE(view->modeFlag());
    render();
    double top = 0.0;
    double bottom = 0.0;
    {
        ParamLocker locker;
        // The depth range as the layer placed its corners.
        top = box()->axes().second()->value(*box()->point(0));
        bottom = box()->axes().second()->value(*box()->point(1));
    }
    const QImage image = picture();
    const int row = rowOf(2 * kBeamPitch, boxLeft, boxRight, kHeight);
    QRgb previous = 0;
    for (const int frame : {7, 8, 31}) {
        SCOPED_TRACE(frame);
        const double depth = depthOfSample(peakSample(2, frame));
        QRgb expected = 0;
        {
            HViewLock lock(view.get());
            expected = tableColour(view->geometry().palette, fractionIndex((depth - top) / (bottom - top)));
        }
        EXPECT_EQ(image.pixel(frame, row), expected);
        EXPECT_NE(image.pixel(frame, row), previous) << "the peak moves with the frame";
        previous = image.pixel(frame, row);
    }
}

TEST_F(MasterRegionEndViewTest, eachFramesColumnShowsBeam2sPeakAtTheRowOfItsDepth)
{
    makeRegionView(0, kWidth, kHeight);
    render();
    const QImage image = picture();
    for (const int frame : {0, 7, kFramesPerLine - 1}) {
        SCOPED_TRACE(frame);
        const int row = rowOf(depthOfSample(peakSample(2, frame)), nearDepth, farDepth, kHeight);
        EXPECT_EQ(image.pixel(frame, row), levelColour(peakLevel(2)));
        EXPECT_EQ(image.pixel(frame, rowOf(depthOfSample(3), nearDepth, farDepth, kHeight)), levelColour(kLowLevel));
    }
}

TEST_F(MasterRegionTopViewTest, theRegionIsTheXOfPoints0And2OnTheSideTheLayoutGivesIt)
{
    // The corners lie on the beams, where the readings snap them.
    const double left = kBeamPitch;
    const double right = 3 * kBeamPitch;
    placeBox(left, nearDepth, right, farDepth);
    makeRegionView(0, kWidth, kHeight);
    struct Case
    {
        int mode;
        float a0, a1, b0, b1;
    };
    const float unwritten = -7.0f;
    const Case cases[] = {
        {0, 0.0f, float(kWidth), float(left), float(right)},  {1, 0.0f, float(kWidth), float(left), float(right)},
        {2, float(left), float(right), 0.0f, float(kHeight)}, {3, float(left), float(right), 0.0f, float(kHeight)},
        {4, unwritten, unwritten, unwritten, unwritten},      {7, unwritten, unwritten, unwritten, unwritten},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        view->applyLayoutMode(quint32(c.mode), true);
        float a0 = unwritten, a1 = unwritten, b0 = unwritten, b1 = unwritten;
        view->rangeOfSide1(a0, a1);
        view->rangeOfSide2(b0, b1);
        EXPECT_FLOAT_EQ(a0, c.a0);
        EXPECT_FLOAT_EQ(a1, c.a1);
        EXPECT_FLOAT_EQ(b0, c.b0);
        EXPECT_FLOAT_EQ(b1, c.b1);
    }
    // A box drawn from right to left gives a decreasing range.
    placeBox(right, nearDepth, left, farDepth);
    view->applyLayoutMode(0, true);
    float start = 0, end = 0;
    view->rangeOfSide2(start, end);
    EXPECT_FLOAT_EQ(start, float(right));
    EXPECT_FLOAT_EQ(end, float(left));
}

TEST_F(MasterRegionEndViewTest, theRegionIsTheDepthOfPoints0And1)
{
    makeRegionView(2, kWidth, kHeight);
    float start = -1, end = -1;
    view->rangeOfSide1(start, end);
    EXPECT_FLOAT_EQ(start, float(nearDepth));
    EXPECT_FLOAT_EQ(end, float(farDepth));
}

TEST_F(MasterRegionTopViewTest, aSpecialLayoutOnlyMirrorsThePointsPixel)
{
    makeRegionView(0, kWidth, kHeight);
    render();
    CursorMeasurements *corner = box()->point(0);
    int x = -1;
    int y = -1;
    view->pixelOfPoint(corner, x, y);
    EXPECT_EQ(y, 0) << "point 0 begins the region";
    for (const int mode : {4, 6}) {
        SCOPED_TRACE(mode);
        view->applyLayoutMode(quint32(mode), true);
        int px = 11;
        int py = 13;
        view->pixelOfPoint(corner, px, py);
        // No layout mirrors in these modes: the pair stays as given.
        EXPECT_EQ(px, 11);
        EXPECT_EQ(py, 13);
    }
}

TEST_F(MasterRegionTopViewTest, aViewOnASourceOfItsOwnShowsTheRegionOfABoxOverTheBeams)
{
    makeView(0, kWidth, kHeight);
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "its source has every corner";
    float start = -1, end = -1;
    view->rangeOfSide2(start, end);
    // The beams run straight down at their x.
    EXPECT_LE(start, 0.0f);
    EXPECT_GE(end, float((kBeams - 1) * kBeamPitch));
    render();
    const QImage image = picture();
    EXPECT_EQ(image.pixel(7, rowOf(2 * kBeamPitch, start, end, kHeight)), levelColour(peakLevel(2)));
}

TEST_F(MasterRegionEndViewTest, theIndexTableNamesTheLineShownAtEachPixelAcrossTheScanAxis)
{
    struct Case
    {
        const char *what;
        int mode;
        int width;
        int height;
        int lines;
    };
    const Case cases[] = {
        {"100 lines over 400 rows", 0, 60, 400, 100},
        {"100 lines over 400 columns", 2, 400, 60, 100},
        {"more lines than pixels", 0, 60, 10, 25},
    };
    makeRegionView(0, kWidth, kHeight);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectAcrossTableSpreads<std::decay_t<decltype(*view)>>(
            *view, c.mode, c.width, c.height, c.lines, [&c](auto &shown) { shown.geometry().lineCount = c.lines; });
    }
}

TEST_F(MasterRegionTopViewTest, theThresholdIsTheMastersFirstAmplitudeWithHalvesRoundedUp)
{
    makeRegionView(0, kWidth, kHeight);
    render();
    double amplitude = 0.0;
    {
        ParamLocker locker;
        amplitude = box()->point(0)->amplitude()->variantValue().toDouble();
    }
    view->refreshDisplaySettings();
    HViewLock lock(view.get());
    EXPECT_EQ(view->geometry().amplitudeThreshold,
              qint16(std::floor(amplitude * HViewFamilyAlpha::thresholdPercent * HViewFamilyAlpha::thresholdFullScale
                                + 0.5)));
    // The products -2.5 and 2.5 round up.
    const double perLevel = HViewFamilyAlpha::thresholdPercent * HViewFamilyAlpha::thresholdFullScale;
    EXPECT_EQ(HViewFamilyAlpha::thresholdLevel(-2.5 / perLevel), -2);
    EXPECT_EQ(HViewFamilyAlpha::thresholdLevel(2.5 / perLevel), 3);
}

TEST_F(MasterRegionTopViewTest, aMasterOfTooFewPointsHasNoRegionWatchesWhatItHasAndSaysSo)
{
    {
        ParamLocker locker;
        box()->pointCount()->resize(2);
    }
    makeRegionView(0, kWidth, kHeight);
    EXPECT_TRUE(tookLoggedErrorsOf({QStringLiteral("watches its region only in part: its master has no point 3"),
                                    QStringLiteral("has no point 2")}));
    float start = -1, end = -1;
    view->rangeOfSide2(start, end);
    EXPECT_EQ(start, -1.0f);
    EXPECT_EQ(end, -1.0f);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no region: its data source has no point 2")));
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "one error line";
    int x = 5;
    int y = 5;
    view->pixelOfPoint(box()->point(0), x, y);
    EXPECT_EQ(x, -1) << "no pixel without a region";
    EXPECT_EQ(y, -1);
    // Painting and rendering log what they cannot read, and go on.
    render();
    EXPECT_TRUE(tookLoggedErrorsOf(
        {QStringLiteral("has no region: its data source has no point 2"), QStringLiteral("has no point 2 on axes")}));
}

} // namespace masterregionviewstest
