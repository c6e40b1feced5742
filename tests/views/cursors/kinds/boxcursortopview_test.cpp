// A box on the top view of the view tests' data file measures the lines
// the view shows: around beam 2's x over a few frames its largest
// amplitude is beam 2's peak level, and moving it changes the reading.
#include "views/cursors/kinds/rectangleboxcursor.h"

#include "../../types/topviewfixture.h"
#include "../../waitforrendering.h"

#include "rectangleboxlayer.h"

#include <QCoreApplication>

namespace boxcursortopviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

class BoxOnTopViewTest : public TopViewTest
{
protected:
    void SetUp() override
    {
        TopViewTest::SetUp();
        RectangleBoxCursor::registerKind();
        makeTopView();
        render();
        measuringKey = top->cursorManager().addCursor(RectangleBoxCursor::kind, -1);
        ASSERT_FALSE(measuringKey.isEmpty());
    }

    void TearDown() override
    {
        top.reset();
        HViewCursorManager::registerKind(RectangleBoxCursor::kind, nullptr);
        TopViewTest::TearDown();
    }

    RegionCursorProperties *measuringBox() { return rectanglebox::layerOf(file, measuringKey); }

    // Renders anew and lets the cursors take the new lines.
    void measure()
    {
        top->resizeContent();
        top->requestRender();
        ASSERT_TRUE(waitForRendering(*top));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QString measuringKey;
};

TEST_F(BoxOnTopViewTest, theLargestAmplitudeIsThePeakOfTheBeamUnderTheBox)
{
    // The master spans beams 1 to 3 down their whole depth: each frame's
    // line holds each beam's peak at its x.
    for (int beam : {2, 3, 1}) {
        SCOPED_TRACE(beam);
        const double x = beam * kBeamPitch;
        rectanglebox::place(measuringBox(), 10.0 * kAxisStep, x - 0.5, 14.0 * kAxisStep, x + 0.5);
        measure();
        ParamLocker locker;
        rectanglebox::expectLargestAmplitude(measuringBox(), peakLevel(beam) * 100.0 / 32768.0);
    }
}

} // namespace boxcursortopviewtest
