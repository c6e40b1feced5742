// The end view drawn from the view tests' data file: each frame's strongest
// sample inside the master box on the line of each depth, coloured through
// the view's colour table, weaker samples than the master's amplitude in
// the below-threshold colour; the z span of the master and its threshold.
#include "cursorlineviewfixture.h"

#include "views/framework/imageconstants.h"
#include "views/types/hviewhotel.h"

#include <cmath>

namespace endviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

using EndViewTest = CursorLineViewTest;

TEST_F(EndViewTest, eachFramesColumnShowsTheStrongestSampleOfTheBoxOnTheRowOfItsDepth)
{
    struct Case
    {
        const char *what;
        double amplitude; // of the master's first point, in per cent
        int frame;
        int beam; // whose peak's depth the row shows
        bool belowThreshold;
    };
    // Beam 1's level lies below 25 per cent of the full scale, beam 2's above.
    ASSERT_LT(peakLevel(1), HViewHotel::thresholdLevel(25.0));
    ASSERT_GT(peakLevel(2), HViewHotel::thresholdLevel(25.0));
    const Case cases[] = {
        {"beam 2's peak in frame 7", 0.0, 7, 2, false},
        {"beam 1's peak in frame 31", 0.0, 31, 1, false},
        {"beam 1's peak below the threshold", 25.0, 12, 1, true},
        {"beam 2's peak above it", 25.0, 12, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            box()->point(0)->amplitude()->setValue(c.amplitude);
        }
        makeView<HViewHotel>();
        render();
        {
            HViewLock lock(view.get());
            ASSERT_EQ(view->geometry().lineCount, viewHeight) << "one line a row";
            ASSERT_EQ(view->renderData().frames.size(), kFramesPerLine);
        }
        // The depth of the peak's sample centre, a line per row over the
        // master's z span.
        const double depth = nearDepth + (peakSample(c.beam, c.frame) + 0.5) * (farDepth - nearDepth) / kSamples;
        const int row = int(std::trunc((depth - nearDepth) / (farDepth - nearDepth) * viewHeight));
        QRgb expected = colourOf(peakLevel(c.beam));
        if (c.belowThreshold) {
            HViewLock lock(view.get());
            expected = view->geometry().palette.colorTable.at(imageconstants::belowThresholdColour);
        }
        EXPECT_EQ(pixel(2 * c.frame, row), expected) << "row " << row;
        view.reset();
    }
}

TEST_F(EndViewTest, theZSpanIsThatOfPoints0And1InTheOrderGiven)
{
    struct Case
    {
        const char *what;
        int mode;
        double z0;
        double z1;
    };
    const Case cases[] = {
        {"down the beams, scan axis across", 0, 4.0, 20.0},
        {"larger first: kept in that order", 0, 20.0, 4.0},
        {"scan axis down", 2, 4.0, 20.0},
    };
    makeView<HViewHotel>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeBox(boxLeft, c.z0, boxRight, c.z1);
        view->applyLayoutMode(quint32(c.mode), true);
        float scanStart = -1.0f, scanEnd = -1.0f, zStart = -1.0f, zEnd = -1.0f;
        if (c.mode < 2) {
            view->rangeOfSide1(scanStart, scanEnd);
            view->rangeOfSide2(zStart, zEnd);
        } else {
            view->rangeOfSide1(zStart, zEnd);
            view->rangeOfSide2(scanStart, scanEnd);
        }
        double z[2] = {};
        {
            ParamLocker locker;
            for (int i = 0; i < 2; ++i)
                z[i] = box()->point(i)->dataCoordinates()->third()->variantValue().toDouble();
        }
        EXPECT_FLOAT_EQ(zStart, float(z[0]));
        EXPECT_FLOAT_EQ(zEnd, float(z[1]));
        EXPECT_EQ(zStart > zEnd, c.z0 > c.z1);
        EXPECT_FLOAT_EQ(scanStart, float(-0.5 * kAxisStep));
        EXPECT_FLOAT_EQ(scanEnd, float((kFramesPerLine - 0.5) * kAxisStep));
    }
}

TEST_F(EndViewTest, theThresholdIsTheNearestLevelWithHalvesRoundedUp)
{
    struct Case
    {
        double product; // amplitude x c1 x c2
        qint16 level;
    };
    const Case cases[] = {{-2.5, -2}, {2.5, 3}, {-2.4, -2}, {-2.6, -3}, {0.0, 0}, {1e9, 32767}, {-1e9, -32768}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.product);
        const double amplitude = c.product / HViewHotel::thresholdFullScale / HViewHotel::thresholdPercent;
        // The amplitude whose product is exactly the case's.
        ASSERT_EQ(amplitude * HViewHotel::thresholdPercent * HViewHotel::thresholdFullScale, c.product);
        EXPECT_EQ(HViewHotel::thresholdLevel(amplitude), c.level);
    }
    EXPECT_EQ(HViewHotel::thresholdLevel(std::nan("")), 0) << "no number, no threshold";
}

TEST_F(EndViewTest, aPointStandsAtItsFramesColumnAndItsShareOfTheZSpan)
{
    makeView<HViewHotel>();
    render();
    const int frame = 9;
    {
        ParamLocker locker;
        box()->point(1)->scanPosition()->setValue(frame * kAxisStep);
        ASSERT_EQ(box()->point(1)->scanStep()->value(), frame);
    }
    int x = -7;
    int y = -7;
    view->pixelOfPoint(box()->point(1), x, y);
    EXPECT_GE(x, 2 * frame);
    EXPECT_LE(x, 2 * frame + 2);
    EXPECT_EQ(y, viewHeight) << "point 1 ends the span";
}

} // namespace endviewtest
