// The view factory makes the scan-over-depth view with the hyperbolic
// cursor from a pane's record in a real top-level window: a grab of the
// view's widget holds the TOFD beam's peak at the row of its depth, and the
// straightening window as a green band blended over the straightened
// frames. The factory also makes the fixed-scale depth view and the region
// views of their ids.
#include "analysedframewindow.h"
#include "forgetfactoryregistrations.h"

#include "views/tofddatafile.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/enums/viewtype.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/colourindex.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/linebuffer.h"
#include "views/framework/ownsourcebox.h"
#include "views/framework/renderstep.h"
#include "views/types/hviewpapa.h"
#include "views/types/hviewquebec.h"
#include "views/types/hviewromeo.h"
#include "views/types/hviewsierra.h"
#include "views/types/tofdstraightening.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "common/loggederrors.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include "views/cursors/testcursor.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace depthscanwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

constexpr int noDisplayMode = 0;

class DepthScanFrameTest : public TofdDataFileTest
{
protected:
    // The registrations must precede the first frame, since a frame looks up its view and cursor
    // creators when the layout item is applied.
    void SetUp() override
    {
        TofdDataFileTest::SetUp();
        registerBuiltViewType(DepthScanViewType);
        registerBuiltViewType(FixedScaleDepthViewType);
        registerBuiltViewType(RegionTopViewType);
        registerBuiltViewType(RegionEndViewType);
        for (int kind : {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind})
            HViewCursorManager::registerKind(kind, [kind](HView *on, int layerId, const AxisPair &axes) {
                // The kind is captured by value because the creator is called long after the loop
                // variable is gone.
                return new TestCursor(on, layerId, axes, kind, false, false, nullptr);
            });
        // Held to the end of SetUp, so the analysis state and all straightening settings change
        // under one lock.
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(noDisplayMode));
        // The lateral wave on sample 30, give or take 6, a positive peak.
        TofdScanConfig *config = tofd();
        const double p = config->startTime()->value();
        const double q = config->stopTime()->value();
        config->activateStraightening()->setValueFromVariant(true);
        config->straighteningIndicators()->setValueFromVariant(true);
        // Turns a sample number into a time: sample 30 lies 30 / kSamples of the way from start to
        // stop. The 30.0 matters, as an integer division would give 0 for any kSamples above 30.
        config->lateralWavePosition()->setValue(p + 30.0 / kSamples * (q - p));
        config->lateralWaveTolerance()->setValue(6.0 / kSamples * (q - p));
        config->peakPolarity()->setValue(TwoWayChoiceJ(1));
        // Read back once everything is set, so the test computes its rows from the values the
        // configuration really holds.
        first = config->startTime()->value();
        span = config->stopTime()->value() - first;
        position = config->lateralWavePosition()->value();
        tolerance = config->lateralWaveTolerance()->value();
    }

    void TearDown() override
    {
        forgetFactoryRegistrations();
        TofdDataFileTest::TearDown();
    }

    // A layout record for a view without a source pane; noSource is what the second test relies on
    // when it expects the view to own its data source.
    LayoutDocItem itemOf(int viewType) const
    {
        LayoutDocItem item;
        item.itemType = HViewFrame::typeName();
        item.fileKey = fileKey;
        item.subtype = viewType;
        item.noSource = true;
        return item;
    }

    // Start and length of the recorded time range, then centre and half width of the lateral wave
    // window, all in the configuration's time unit.
    double first = 0.0;
    double span = 0.0;
    double position = 0.0;
    double tolerance = 0.0;
};

using DepthScanFrameWindowTest = RealWindows::Fixture<DepthScanFrameTest>;

// Source-over blending of one channel, with 127 added to round to the nearest value. Source 200 at
// alpha 100 over 50 gives 27877 / 255 = 109, where plain truncation would give 108. Alpha 0
// returns the destination and alpha 255 the source.
int blended(int source, int alpha, int destination)
{
    return (source * alpha + destination * (255 - alpha) + 127) / 255;
}

// Allows 2 steps a channel for the rounding of the painter's own blending; alpha is not compared.
bool nearColour(QRgb seen, QRgb expected)
{
    return std::abs(qRed(seen) - qRed(expected)) <= 2 && std::abs(qGreen(seen) - qGreen(expected)) <= 2
        && std::abs(qBlue(seen) - qBlue(expected)) <= 2;
}

TEST_F(DepthScanFrameWindowTest, theFactoryMakesTheDepthViewWhoseGrabShowsThePeakAndTheGreenBand)
{
    AnalysedFrameWindow pane(fileKey, HViewSierra::typeId);
    auto *view = dynamic_cast<HViewSierra *>(pane.frame->view());
    ASSERT_NE(view, nullptr) << "the factory makes the depth view for its id";
    ASSERT_TRUE(pane.show(*file->configRoot(), QSize(440, 300)));
    HViewWidget *widget = pane.widget();

    QRgb peak = 0;
    QRgb low = 0;
    {
        HViewLock lock(view);
        peak = tableColour(view->geometry().palette, levelIndex(peakLevel(tofdBeam)));
        low = tableColour(view->geometry().palette, levelIndex(kLowLevel));
    }
    const QRgb green = TofdStraightening::windowBandColour;
    // The band's colour carries its own alpha, and the result is the opaque colour expected where
    // the band covers the given one.
    auto under = [green](QRgb colour) {
        return qRgb(blended(qRed(green), qAlpha(green), qRed(colour)),
                    blended(qGreen(green), qAlpha(green), qGreen(colour)),
                    blended(qBlue(green), qAlpha(green), qBlue(colour)));
    };
    // The window's centre, start and end as samples: every frame's peak
    // lands on the centre.
    const int centre = int(std::trunc(kSamples * (position - first) / span));
    // With the centre on sample 30 and a tolerance of 6, the window runs from about sample 24 to
    // 36; truncation may land one lower.
    const int start = int(std::trunc(kSamples * (position - tolerance - first) / span));
    const int end = int(std::trunc(kSamples * (position + tolerance - first) / span));
    QImage image;
    int column = 0;
    QRgb atCentre = 0, inside = 0, below = 0;
    const bool shown = waitUntil([&] {
        image = widget->grab().toImage();
        const double rowsPerSample = double(image.height()) / kSamples;
        // The middle of frame 7 of the line's 40.
        column = int((7 + 0.5) * image.width() / kFramesPerLine);
        atCentre = image.pixel(column, int((centre + 0.5) * rowsPerSample));
        // About sample 26: inside the band but away from the peak at 30. The half aims at the
        // middle of a sample's rows, and the whole samples of margin absorb the truncation of
        // start.
        inside = image.pixel(column, int((start + 2.5) * rowsPerSample));
        // About sample 42, clear of the band, so its colour is unblended and is compared exactly.
        below = image.pixel(column, int((end + 6.5) * rowsPerSample));
        return nearColour(atCentre, under(peak)) && nearColour(inside, under(low)) && below == low;
    });
    // Kept before the check, so that a failure can name the picture.
    const QString kept = Screenshots::keep(image, Screenshots::currentTestName());
    EXPECT_TRUE(shown) << "column " << column << ": " << std::hex << atCentre << " " << inside << " " << below << " in "
                       << qPrintable(kept);
    // A very faint band could pass the tolerant comparison above even if it were not drawn; this
    // demands a real difference.
    EXPECT_NE(inside, low) << "the band shows";
}

TEST_F(DepthScanFrameWindowTest, theFactoryMakesTheFixedScaleAndRegionViewsOfTheirIds)
{
    struct Case
    {
        int id;
        const char *className;
        // The points of the data-source layer that the view made itself:
        // the region views read the corners of a box.
        int ownPoints;
    };
    const Case cases[] = {
        {HViewPapa::typeId, "HViewPapa", 1},
        {HViewQuebec::typeId, "HViewQuebec", OwnSourceBox::cornerCount},
        {HViewRomeo::typeId, "HViewRomeo", OwnSourceBox::cornerCount},
        {HViewSierra::typeId, "HViewSierra", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        HViewFrame frame;
        frame.applyLayoutElement(itemOf(c.id), StLayoutContext(), false);
        ASSERT_NE(frame.view(), nullptr);
        // The meta object names the most derived class, while a dynamic_cast would also accept a
        // subclass.
        EXPECT_STREQ(frame.view()->metaObject()->className(), c.className);
        EXPECT_EQ(frame.view()->viewTypeId(), c.id);
        ASSERT_TRUE(frame.view()->ownsDataSource());
        // Declared after the frame, so it is released before the frame and its view are destroyed
        // at the end of each pass.
        hmi::param::ParamLocker locker;
        auto *own = dynamic_cast<LayerProperties *>(frame.view()->dataSourceNode());
        ASSERT_NE(own, nullptr);
        // The two checks together fix the number of points: for 1, point(0) exists and point(1) is
        // null.
        EXPECT_NE(own->point(c.ownPoints - 1), nullptr);
        EXPECT_EQ(own->point(c.ownPoints), nullptr);
    }
}

} // namespace depthscanwindowtest
