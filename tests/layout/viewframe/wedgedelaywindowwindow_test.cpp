// The view factory makes the wedge-delay window view from a pane's record in
// a real top-level window: a grab of its widget shows, pixel for pixel, each
// beam's window of the frame under its data source through the view's
// colour table, and the beams that the gate leaves out in the no-data
// colour.
#include "forgetfactoryregistrations.h"
#include "framedview.h"

#include "views/viewdatafile.h"
#include "views/waitforrendering.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "param/enums/viewtype.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/framework/colourindex.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewyankee.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/extendedscan/calibrationgate.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "common/realwindows.h"
#include "common/waituntil.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace wedgedelaywindowwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

constexpr int noDisplayMode = 0;
// These two depths set the gate in SetUp and are turned into sample numbers in the test, so the
// picture expected and the picture drawn start from the same band.
constexpr double bandStart = 20.0;
constexpr double bandEnd = 30.0;

class WedgeDelayWindowFrameTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the file and scan used below come from it. The view
        // type and both cursor kinds are registered before a test adds a frame.
        ViewDataFileTest::SetUp();
        registerBuiltViewType(WedgeDelayWindowViewType);
        DataPositionCursor::registerKind();
        HoverCursor::registerKind();
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(noDisplayMode));
        // A depth band from 20 to 30 on the two middle beams.
        auto *config = dynamic_cast<ExtendedScanConfig *>(scan()->scanParameters());
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_NE(config, nullptr);
        config->wedgeDelayGateMode()->setValue(ThreeWayChoiceR(0));
        // Read back so that a mode that did not take stops the test here, not later as a puzzling
        // pixel mismatch.
        ASSERT_EQ(int(config->wedgeDelayGateMode()->value()), 0);
        const CalibrationGate &gate = config->wedgeDelayGate();
        // Beams count from 0: first beam 1 and a count of 2 give beams 1 and 2, which the pixel
        // check below names outright. Change both together.
        gate.firstBeam->setValueFromVariant(1);
        gate.beamCount->setValueFromVariant(2);
        gate.start->setValue(bandStart);
        // The gate takes a length, not an end depth: 30 - 20 = 10.
        gate.range->setValue(bandEnd - bandStart);
    }

    void TearDown() override
    {
        forgetFactoryRegistrations();
        ViewDataFileTest::TearDown();
    }
};

using WedgeDelayWindowFrameWindowTest = RealWindows::Fixture<WedgeDelayWindowFrameTest>;

TEST_F(WedgeDelayWindowFrameWindowTest, theGrabShowsEachBeamsWindowOfTheFrame)
{
    QWidget window;
    HViewFrame *frame = addViewFrame(window, fileKey, HViewYankee::typeId);
    auto *view = dynamic_cast<HViewYankee *>(frame->view());
    ASSERT_NE(view, nullptr) << "the factory makes the wedge-delay window view for its id";
    // A visible cursor line would cover data pixels and count as stray.
    if (HViewCursor *fixed = view->cursorManager().cursorOfKind(HViewCursorManager::fixedCursorKind))
        fixed->setVisible(false);

    const int shownFrame = kFramesPerLine + 8;
    {
        ParamLocker locker;
        DataViewOptions *options = view->viewParams()->options();
        // The expected colours come from levelIndex, which is given no thresholds, so the view's
        // own are set to 0 and 100 to match.
        options->child(QLatin1String(keys::lowThresholdBase))->setValueFromVariant(0.0);
        options->child(QLatin1String(keys::highThresholdBase))->setValueFromVariant(100.0);
    }
    ASSERT_NO_FATAL_FAILURE(showFrameOf(window, view, file, shownFrame));
    // Samples lie beam after beam, so adding kSamples to the peak's position reaches beam 1. The
    // count is tested first, which keeps that index inside a block not yet filled. The lock is
    // taken afresh on each poll and let go between polls.
    ASSERT_TRUE(waitUntil([view, shownFrame] {
        QCoreApplication::processEvents();
        HViewLock lock(view);
        const SampleBlock &block = view->renderData().frame;
        return block.count() == quint32(kBeams * kSamples)
            && block.sample(quint32(viewdatafile::peakSample(1, shownFrame) + kSamples)) == viewdatafile::peakLevel(1);
    }));
    ASSERT_TRUE(waitForFirstRendering(*view));

    // The band's depths on the beams, which run straight down from the
    // scan's start path to its stop path over their samples.
    double top = 0.0;
    double bottom = 0.0;
    {
        ParamLocker locker;
        auto *config = dynamic_cast<ExtendedScanConfig *>(scan()->scanParameters());
        top = config->startPathLeaf()->variantValue().toDouble();
        bottom = config->stopPathLeaf()->variantValue().toDouble();
    }
    // Rounds to the nearest sample. If the path ran from 0 to 100 over 200 samples, depth 20 would
    // give floor(40.5) = 40 and depth 30 would give 60.
    const auto sampleAtDepth = [top, bottom](double depth) {
        return int(std::floor((depth - top) * kSamples / (bottom - top) + 0.5));
    };
    const int first = sampleAtDepth(bandStart);
    const int last = sampleAtDepth(bandEnd);
    // Counts the pixels that differ from the expected picture and describes the first of them in
    // where.
    const auto strayPixels = [view, shownFrame, first, last](const QImage &image, QString *where) {
        QRgb noData = 0;
        QVector<QRgb> colours;
        {
            // The colours are copied out under the lock, so the long pixel loop runs without
            // holding it.
            HViewLock lock(view);
            noData = tableColour(view->geometry().palette, imageconstants::noDataColour);
            for (int b = 0; b < kBeams; ++b)
                for (int i = 0; i < kSamples; ++i)
                    colours.append(
                        tableColour(view->geometry().palette, levelIndex(viewdatafile::sampleAt(b, shownFrame, i))));
        }
        // With 4 beams and 101 columns a beam takes 25 pixels: x = 25 opens beam 1, and x = 100
        // would give beam 4, which the min below holds to 3.
        const double pixelsPerLine = double(image.width() - 1) / kBeams;
        int stray = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int beam = std::min(kBeams - 1, int(x / pixelsPerLine));
                const bool windowed = beam == 1 || beam == 2;
                // Both ends of the band are shown, hence the + 1. For samples 40 to 60 on 210
                // rows, each sample fills 10 rows, and row 209 gives 40 + 4389 / 210 = 60.
                // Multiplying before the integer division keeps the steps even.
                const int sample = first + y * (last - first + 1) / image.height();
                const QRgb expected = windowed ? colours.at(beam * kSamples + sample) : noData;
                if (image.pixel(x, y) == expected)
                    continue;
                if (stray++ == 0)
                    *where = QStringLiteral("%1, %2: %3 not %4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(image.pixel(x, y), 0, 16)
                                 .arg(expected, 0, 16);
            }
        }
        return stray;
    };
    HViewWidget *widget = frame->viewWidget();
    QString where;
    QImage grab;
    // Grabs again until the picture matches, since a first grab may still show an earlier state.
    // The size is compared first; if it never agrees, where stays empty in the failure message.
    const bool matches = waitUntil([&] {
        QCoreApplication::processEvents();
        grab = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return grab.size() == view->pixelSize() && strayPixels(grab, &where) == 0;
    });
    // EXPECT, not ASSERT, so that a mismatch still reaches the delete below, which removes the
    // frame while its window is alive.
    EXPECT_TRUE(matches) << qPrintable(where);
    delete frame;
}

} // namespace wedgedelaywindowwindowtest
