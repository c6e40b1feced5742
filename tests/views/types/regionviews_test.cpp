// The top and end views of a box region with their own sample image, drawn
// from the view tests' data file: beam 2's peak at the pixel of its x or
// depth in the colour of its level, the region range of the master's points
// by layout, the scales away from the default scale, the hit list, and a
// master of too few points.
#include "regionviewfixture.h"

#include "config/layers/cursorreadings.h"

#include "common/loggederrors.h"

#include <cmath>

namespace regionviewstest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// 10 pixels a frame at the default scale; one line a pixel row.
constexpr int kWidth = 400;
constexpr int kHeight = 50;

using RegionTopViewTest = RegionViewTest<ExposedQuebec>;
using RegionEndViewTest = RegionViewTest<ExposedRomeo>;

// The line of image rows that holds the place p of the range a to b.
int rowOf(double p, double a, double b, int rows)
{
    return int(std::trunc((p - a) * rows / (b - a)));
}

TEST_F(RegionTopViewTest, eachFrameShowsTheBeamsPeakOverTenColumnsAtTheRowOfItsX)
{
    makeRegionView(0, kWidth, kHeight);
    render();
    const QImage image = picture();
    const int row = rowOf(2 * kBeamPitch, boxLeft, boxRight, kHeight);
    for (const int frame : {0, 7, 39}) {
        SCOPED_TRACE(frame);
        for (int x = frame * 10; x < frame * 10 + 10; ++x)
            EXPECT_EQ(image.pixel(x, row), levelColour(peakLevel(2))) << x;
        EXPECT_NE(image.pixel(frame * 10 + 5, 0), levelColour(peakLevel(2))) << "beam 2 lies inside the box";
    }
}

TEST_F(RegionEndViewTest, eachFrameShowsTheBeamsPeakAtTheRowOfItsDepth)
{
    makeRegionView(0, kWidth, kHeight);
    render();
    const QImage image = picture();
    for (const int frame : {0, 7, 39}) {
        SCOPED_TRACE(frame);
        // The line whose depths hold the centre of the peak's sample.
        const int row = rowOf(depthOfSample(peakSample(2, frame)), nearDepth, farDepth, kHeight);
        EXPECT_EQ(image.pixel(frame * 10 + 5, row), levelColour(peakLevel(2)));
        EXPECT_EQ(image.pixel(frame * 10 + 5, rowOf(depthOfSample(3), nearDepth, farDepth, kHeight)),
                  levelColour(kLowLevel));
    }
}

TEST_F(RegionTopViewTest, theRegionIsTheXOfPoints0And2OnTheSideTheLayoutGivesIt)
{
    // The corners lie on the beams, where the readings snap them.
    const double left = kBeamPitch;
    const double right = 3 * kBeamPitch;
    placeBox(left, nearDepth, right, farDepth);
    makeRegionView(0, kWidth, kHeight);
    // Away from the default scale the scan axis shows its values.
    view->setDisplayOptionB(1);
    float scan0 = 0, scan1 = 0;
    view->dataMapping().valueRange(&scan0, &scan1);
    struct Case
    {
        int mode;
        bool regionAcross;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{4, true}}) {
        SCOPED_TRACE(c.mode);
        view->applyLayoutMode(quint32(c.mode), true);
        float a0 = -1, a1 = -1, b0 = -1, b1 = -1;
        view->rangeOfSide1(a0, a1);
        view->rangeOfSide2(b0, b1);
        EXPECT_FLOAT_EQ(c.regionAcross ? a0 : b0, float(left));
        EXPECT_FLOAT_EQ(c.regionAcross ? a1 : b1, float(right));
        EXPECT_FLOAT_EQ(c.regionAcross ? b0 : a0, scan0);
        EXPECT_FLOAT_EQ(c.regionAcross ? b1 : a1, scan1);
    }
    // A box drawn from right to left gives a decreasing range.
    placeBox(right, nearDepth, left, farDepth);
    view->applyLayoutMode(0, true);
    float start = 0, end = 0;
    view->rangeOfSide2(start, end);
    EXPECT_FLOAT_EQ(start, float(right));
    EXPECT_FLOAT_EQ(end, float(left));
}

TEST_F(RegionEndViewTest, theRegionIsTheDepthOfPoints0And1)
{
    makeRegionView(0, kWidth, kHeight);
    view->setDisplayOptionB(1);
    for (const int mode : {0, 4}) {
        SCOPED_TRACE(mode);
        view->applyLayoutMode(quint32(mode), true);
        float start = -1, end = -1;
        if (mode == 0)
            view->rangeOfSide2(start, end);
        else
            view->rangeOfSide1(start, end);
        EXPECT_FLOAT_EQ(start, float(nearDepth));
        EXPECT_FLOAT_EQ(end, float(farDepth));
    }
}

TEST_F(RegionEndViewTest, awayFromTheDefaultScaleEachFrameIsOneSampleOfTheLinesAcross)
{
    checkScalesAwayFromTheDefaultScale(4.0f / 200.0f, 1);
}

TEST_F(RegionTopViewTest, awayFromTheDefaultScaleEachLineIsOneSampleAcross)
{
    checkScalesAwayFromTheDefaultScale(1.0f / 200.0f, 4);
}

TEST_F(RegionTopViewTest, theHitListOffersTheGateAndTheSecondX)
{
    makeRegionView(0, kWidth, kHeight);
    const QList<DataDimension> records = view->dataDimensions();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).axisKind, 5);
    EXPECT_EQ(records.at(1).axisKind, 7);
    for (const DataDimension &record : records) {
        EXPECT_FALSE(record.shown);
        EXPECT_EQ(record.fileKey, fileKey);
        EXPECT_EQ(record.dataSourcePath, boxKey);
    }
    EXPECT_EQ(view->dataDimensions(), records);
}

TEST_F(RegionEndViewTest, aMasterOfTooFewPointsHasNoRegionAndSaysSoOnce)
{
    makeRegionView(0, kWidth, kHeight);
    {
        ParamLocker locker;
        box()->pointCount()->resize(1);
    }
    float start = -1, end = -1;
    view->rangeOfSide2(start, end);
    EXPECT_EQ(start, -1.0f);
    EXPECT_EQ(end, -1.0f);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no point 1")));
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "one error line";
}

} // namespace regionviewstest
