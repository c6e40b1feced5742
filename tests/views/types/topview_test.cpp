// The top view drawn from the view tests' data file: each frame's strongest
// sample on the line of each x inside the master box, coloured through the
// view's colour table; the x range of the master, the frames of its scan
// line, its hit list and the interface culling it takes from its source.
#include "topviewfixture.h"

#include "views/framework/colourindex.h"
#include "views/framework/linebuffer.h"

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

} // namespace
