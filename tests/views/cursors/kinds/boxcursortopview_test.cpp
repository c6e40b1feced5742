// A box on the top view of the view tests' data file measures the lines
// the view shows: around beam 2's x over a few frames its largest
// amplitude is beam 2's peak level, and moving it changes the reading.
#include "views/cursors/kinds/rectangleboxcursor.h"

#include "../../types/topviewfixture.h"
#include "../../waitforrendering.h"

#include "document/live/livedatasource.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/tripleparam.h"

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

    RegionCursorProperties *measuringBox()
    {
        ParamLocker locker;
        return dynamic_cast<RegionCursorProperties *>(file->liveDataSource()->cursors()->child(measuringKey));
    }

    // Corners 0 and 3 at the scan positions and the x given; the ties move
    // the other two.
    void placeMeasuringBox(double scan0, double x0, double scan1, double x1)
    {
        ParamLocker locker;
        RegionCursorProperties *box = measuringBox();
        ASSERT_NE(box, nullptr);
        box->axes().first()->setValue(*box->point(0), scan0);
        box->axes().second()->setValue(*box->point(0), x0);
        box->axes().first()->setValue(*box->point(3), scan1);
        box->axes().second()->setValue(*box->point(3), x1);
    }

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
        placeMeasuringBox(10.0 * kAxisStep, x - 0.5, 14.0 * kAxisStep, x + 0.5);
        measure();
        ParamLocker locker;
        RegionCursorProperties *box = measuringBox();
        const double expected = peakLevel(beam) * 100.0 / 32768.0;
        ASSERT_FALSE(box->peakAmplitude()->isNotAvailable());
        EXPECT_NEAR(box->peakAmplitude()->value(), expected, 1e-9);
        EXPECT_TRUE(box->columnTextH().startsWith(QString::number(expected, 'f', box->peakAmplitude()->decimals())))
            << box->columnTextH().toStdString();
    }
}

} // namespace boxcursortopviewtest
