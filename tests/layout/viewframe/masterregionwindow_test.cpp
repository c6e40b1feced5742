// The view factory makes the top and end views of a master's region from a
// pane's record in a real top-level window: once the window shows it, a
// grab of the view's widget holds the colour of beam 2's peak level at a
// frame's column and at the row of the beam's x or of its peak's depth.
#include "analysedframewindow.h"
#include "forgetfactoryregistrations.h"

#include "views/viewdatafile.h"

#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "param/enums/viewtype.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/colourindex.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewkilo.h"
#include "views/types/hviewlima.h"

#include "document/live/livedatasource.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"

#include "param/core/paramlocker.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/cursors/testcursor.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <functional>
#include <memory>

namespace masterregionwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

constexpr int masterKind = 1;
constexpr int sourceViewType = 2;
constexpr int noDisplayMode = 0;
constexpr int frameShown = 7;

class MasterRegionFrameTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        registerBuiltViewType(MasterRegionTopViewType);
        registerBuiltViewType(MasterRegionEndViewType);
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
        z0 = profile.first().nearPoint.z();
        z1 = profile.first().farPoint.z();
        const double places[4][2] = {{x0, z0}, {x0, z1}, {x2, z0}, {x2, z1}};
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

    // The pane's grab, once shown, holds beam 2's peak colour at the frame's
    // column and the row that rowOf gives for the grab's height; its
    // picture is kept under the name.
    void expectBeamTwosPeakColour(int viewType, const std::function<int(int height)> &rowOf, const QString &name)
    {
        AnalysedFrameWindow pane(fileKey, viewType, master);
        HView *view = pane.frame->view();
        ASSERT_NE(view, nullptr) << "the factory makes a view for id " << viewType;
        EXPECT_EQ(view->viewTypeId(), viewType);
        ASSERT_TRUE(pane.show(*file->configRoot(), QSize(360, 260)));
        QRgb expected = 0;
        {
            HViewLock lock(view);
            const auto colour = [view](int level) { return tableColour(view->geometry().palette, levelIndex(level)); };
            ASSERT_NE(colour(peakLevel(1)), colour(peakLevel(2)));
            ASSERT_NE(colour(peakLevel(2)), colour(peakLevel(3)));
            ASSERT_NE(colour(peakLevel(1)), colour(peakLevel(3)));
            expected = colour(peakLevel(2));
        }
        QImage image;
        int row = 0;
        const bool shown = waitUntil([&] {
            image = pane.widget()->grab().toImage();
            row = rowOf(image.height());
            return image.pixel(frameShown, row) == expected;
        });
        Screenshots::keep(image, name);
        EXPECT_TRUE(shown) << "pixel " << frameShown << ", " << row << " is " << std::hex
                           << image.pixel(frameShown, row) << ", not " << expected;
        EXPECT_NE(image.pixel(frameShown, 0), expected) << "beam 2 does not lie at the region's edge";
    }

    // From the left of beam 1 to the right of beam 3, down the beams.
    const double x0 = kBeamPitch - 0.5;
    const double x2 = 3 * kBeamPitch + 0.5;
    double z0 = 0.0;
    double z1 = 0.0;
    std::unique_ptr<TestView> source;
    LayerProperties *master = nullptr;
};

using MasterRegionFrameWindowTest = RealWindows::Fixture<MasterRegionFrameTest>;

TEST_F(MasterRegionFrameWindowTest, theTopViewOfTheRegionShowsBeam2sPeakAtTheRowOfItsX)
{
    expectBeamTwosPeakColour(
        MasterRegionTopViewType,
        [this](int height) { return int(std::trunc((2 * kBeamPitch - x0) * height / (x2 - x0))); },
        Screenshots::currentTestName());
}

TEST_F(MasterRegionFrameWindowTest, theEndViewOfTheRegionShowsBeam2sPeakAtTheRowOfItsDepth)
{
    const int sample = peakSample(2, frameShown);
    expectBeamTwosPeakColour(
        MasterRegionEndViewType,
        [this, sample](int height) {
            const double depth = z0 + (sample + 0.5) * (z1 - z0) / kSamples;
            return int(std::trunc((depth - z0) * height / (z1 - z0)));
        },
        Screenshots::currentTestName());
}

} // namespace masterregionwindowtest
