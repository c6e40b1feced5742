// The view factory makes the top view from a pane's record in a real
// top-level window: once the window shows it, a grab of the view's widget
// holds the colour of beam 2's peak level at the column of a frame and the
// row of the beam's x, once the file it shows is analysed.
#include "analysedframewindow.h"
#include "forgetfactoryregistrations.h"

#include "views/viewdatafile.h"

#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/enums/viewtype.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/linebuffer.h"
#include "views/framework/renderstep.h"
#include "views/types/hviewgolf.h"

#include "document/live/livedatasource.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"

#include "param/core/paramlocker.h"

#include "common/realwindows.h"
#include "common/waituntil.h"

#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/cursors/testcursor.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;

constexpr int masterKind = 1;
constexpr int sourceViewType = 2;
constexpr int noDisplayMode = 0;

class TopViewFrameTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        registerBuiltViewType(TopViewType);
        HViewCursorManager::registerKind(masterKind, [](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, masterKind, true, false, nullptr, HViewCursor::LayerClass::plain,
                                  4);
        });
        // The frame adds the view's data position and hover cursors.
        DataPositionCursor::registerKind();
        HoverCursor::registerKind();
        source.reset(new TestView(fileKey, scanKey, QString(), sourceViewType));
        const QString key = source->cursorManager().addCursor(masterKind, -1);
        ASSERT_FALSE(key.isEmpty());
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(noDisplayMode));
        master = static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(key));
        const BeamProfile profile = SourceScan(*scan()).geometryTableProfile();
        ASSERT_EQ(profile.size(), kBeams);
        const double places[4][2] = {{x0, profile.first().nearPoint.z()},
                                     {x0, profile.first().farPoint.z()},
                                     {x2, profile.first().nearPoint.z()},
                                     {x2, profile.first().farPoint.z()}};
        for (int i = 0; i < 4; ++i) {
            master->axes().first()->setValue(*master->point(i), places[i][0]);
            master->axes().second()->setValue(*master->point(i), places[i][1]);
        }
    }

    void TearDown() override
    {
        source.reset();
        forgetFactoryRegistrations();
        ViewDataFileTest::TearDown();
    }

    // From the left of beam 1 to the right of beam 3.
    const double x0 = kBeamPitch - 0.5;
    const double x2 = 3 * kBeamPitch + 0.5;
    std::unique_ptr<TestView> source;
    LayerProperties *master = nullptr;
};

using TopViewFrameWindowTest = RealWindows::Fixture<TopViewFrameTest>;

// The grab of the pane's top view, once shown, holds the colour of beam 2's
// peak level at the column of a frame and the row of the beam's x, for a
// view whose x range runs from x0 to x2.
void expectBeamTwosPeakColour(AnalysedFrameWindow &pane, ConfigRoot &config, double x0, double x2)
{
    auto *top = dynamic_cast<HViewGolf *>(pane.frame->view());
    ASSERT_NE(top, nullptr) << "the factory makes the top view for its id";
    ASSERT_TRUE(pane.show(config, QSize(360, 260)));
    HViewWidget *widget = pane.widget();

    const int frameShown = 7;
    QRgb expected = 0;
    {
        HViewLock lock(top);
        expected = tableColour(top->geometry().palette, levelIndex(peakLevel(2)));
    }
    int column = 0;
    int row = 0;
    QRgb seen = 0;
    QRgb edge = 0;
    const bool shown = waitUntil([&] {
        const QImage image = widget->grab().toImage();
        // The shown frames spread over the width, one line of x per row.
        column = int(std::ceil(double(frameShown) * image.width() / kFramesPerLine));
        row = int(std::trunc((2 * kBeamPitch - x0) * image.height() / (x2 - x0)));
        seen = image.pixel(column, row);
        edge = image.pixel(column, 0);
        return seen == expected;
    });
    EXPECT_TRUE(shown) << "pixel " << column << ", " << row << " is " << std::hex << seen << ", not " << expected;
    EXPECT_NE(edge, expected) << "beam 2 does not lie at the left edge of the x range";
}

TEST_F(TopViewFrameWindowTest, theFactoryMakesTheTopViewWhoseGrabShowsTheBeamsPeakColour)
{
    AnalysedFrameWindow pane(fileKey, HViewGolf::typeId, master);
    expectBeamTwosPeakColour(pane, *file->configRoot(), x0, x2);
}

TEST_F(TopViewFrameWindowTest, aTopViewWithoutASourceCursorShowsTheBeamsBetweenTheFirstAndTheLast)
{
    AnalysedFrameWindow pane(fileKey, HViewGolf::typeId);
    // Its own master spans the beams from beam 0's x to beam 3's.
    expectBeamTwosPeakColour(pane, *file->configRoot(), 0.0, (kBeams - 1) * kBeamPitch);
}

} // namespace
