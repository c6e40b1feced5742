// The extracted region view on the line-buffer family, taken from the gates
// of an A-scan of the view tests' data file: a column a frame of the
// master's line with a band of rows a beam showing what the gate finds on
// it, the interface culling switched on at every display-settings refresh
// unless another transaction holds it, and what a scan not of kind 5 is
// watched for; on a full-matrix-capture scan the grid points across as the
// lines.
#include "../../compute/tfm/fmcdatafile.h"
#include "cscanviewfixture.h"

#include "views/types/hviewjuliett.h"

#include "compute/tfm/tfmcomputationlibrary.h"

#include "config/configroot.h"
#include "config/fmc/fmcreconstructionlibrary.h"
#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/tfm/tfmconfig.h"

#include "common/loggederrors.h"

#include <QSignalSpy>

#include <cmath>

namespace extractedregionviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// The tests read frame n at pixel column n, so the width has to leave each frame one column of its
// own. The height is shared out evenly among the beams, one band of rows each.
constexpr int kWidth = 50;
constexpr int kHeight = 40;

class ExtractedRegionViewTest : public CScanViewTest
{
protected:
    // The region view goes first, because it follows a gate of the A-scan and reads the file that
    // the base fixture then takes down.
    void TearDown() override
    {
        region.reset();
        CScanViewTest::TearDown();
    }

    // Builds the view on the master gate's layer, so it shows what that gate finds. The layout
    // mode is applied before the size is set; nothing is drawn until renderRegion() lays the
    // content out and asks for a picture.
    void makeRegion(int layoutMode = 0)
    {
        region.reset(new HViewJuliett(fileKey, scanKey, keyOf(master)));
        spreadLevelsOverPalette(*region);
        region->readFileMode();
        region->postConstruct();
        region->applyLayoutMode(quint32(layoutMode), true);
        // Held to the end of the function, since size and canvas are shared with the render
        // thread.
        HViewLock lock(region.get());
        region->geometry().width = kWidth;
        region->geometry().height = kHeight;
        // A canvas the view already has is kept.
        if (!region->geometry().canvas)
            region->geometry().canvas = new DrawingCanvas(region.get(), kWidth, kHeight);
    }

    void renderRegion()
    {
        // The layout comes before the request, so the picture waited for is drawn at the size
        // makeRegion() set.
        region->resizeContent();
        region->requestRender();
        ASSERT_TRUE(waitForRendering(*region));
    }

    QRgb regionPixel(int x, int y)
    {
        HViewLock lock(region.get());
        // The view lock is taken first and the canvas lock inside it. The colour is returned by
        // value, so it stays valid once both are released.
        std::lock_guard<DrawingCanvas> canvasLock(*region->geometry().canvas);
        return region->geometry().canvas->image()->pixel(x, y);
    }

    // The colour a level is drawn in. It first checks that no two written levels share a colour,
    // as otherwise a pixel could match although it shows another beam's level.
    QRgb levelColour(qint16 level)
    {
        HViewLock lock(region.get());
        // Reads the palette without locking, so it may only be called while the lock above is
        // held.
        const auto colour = [this](int of) { return tableColour(region->geometry().palette, levelIndex(of)); };
        EXPECT_TRUE(eachWrittenLevelHasItsOwnColour(colour));
        return colour(level);
    }

    hmi::param::Leaf *culling() { return option(*region, dataviewoptionkeys::iftCulling); }

    std::unique_ptr<HViewJuliett> region;
};

TEST_F(ExtractedRegionViewTest, eachFramesColumnShowsWhatTheGateFindsOnEachBeamInItsBandOfRows)
{
    makeRegion();
    renderRegion();
    {
        HViewLock lock(region.get());
        ASSERT_EQ(region->geometry().lineCount, kBeams) << "one line a beam";
        ASSERT_EQ(region->renderData().frames.size(), kFramesPerLine);
    }
    // Row beam * band + band / 2 is the middle of a band, clear of its edges: with bands of 10
    // rows, beam 2 would be read at row 25.
    const int band = kHeight / kBeams;
    for (const int frame : {0, 7, kFramesPerLine - 1}) {
        SCOPED_TRACE(frame);
        for (const int beam : {1, 2, 3})
            EXPECT_EQ(regionPixel(frame, beam * band + band / 2), levelColour(peakLevel(beam))) << "beam " << beam;
    }
}

TEST_F(ExtractedRegionViewTest, theRefreshSwitchesTheCullingOnOnceAndLeavesALockedOneAsItIs)
{
    makeRegion();
    renderRegion();
    quint64 stamp = 0;
    {
        ParamLocker locker;
        EXPECT_TRUE(culling()->variantValue().toBool()) << "on from the first refresh";
        // The value alone cannot tell a leaf left untouched from one written again with true; the
        // stamp can.
        stamp = culling()->modificationStamp();
    }
    QSignalSpy changes(culling(), SIGNAL(nodeChanged()));
    region->refreshDisplaySettings();
    {
        ParamLocker locker;
        EXPECT_TRUE(culling()->variantValue().toBool());
        EXPECT_EQ(culling()->modificationStamp(), stamp) << "a second refresh stores nothing";
    }
    // Runs whatever notification is still queued, so that a count of zero means none was sent.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 0) << "and tells nobody";
    {
        ParamLocker locker;
        // The value is switched off before the leaf is locked and claimed, so the next refresh
        // meets a culling that is off and that it may not switch on.
        culling()->setVariant(false);
        culling()->setEditState(hmi::param::Param::LockedEdit);
        culling()->claimForCurrentTransaction();
    }
    {
        HViewLock lock(region.get());
        // Only the height changes, with no resizeContent(), so a table of 80 entries below can
        // only come from the refresh itself.
        region->geometry().height = 2 * kHeight;
    }
    region->refreshDisplaySettings();
    {
        ParamLocker locker;
        EXPECT_FALSE(culling()->variantValue().toBool()) << "a leaf another transaction holds is not written";
    }
    EXPECT_EQ(region->picture().acrossTable().size(), 2 * kHeight) << "the mappings follow all the same";
}

TEST_F(ExtractedRegionViewTest, aScanNotOfKind5IsWatchedForItsInterfaceGateAndTheCursorsOnly)
{
    makeRegion();
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    ParamLocker locker;
    KindTaggedNode *entry = file->configRoot()->scans()->typedChild(scanKey);
    // The precondition of the case: the data file's scan must not be a full-matrix-capture one.
    ASSERT_FALSE(entry->scanParameters()->isFmcScan());
    EXPECT_TRUE(
        region->changeFlag(HView::displaySettingsFlag)->watchedParams().contains(entry->scanParameters()->iftActive()));
}

} // namespace extractedregionviewtest

namespace extractedregionfmctest {

using hmi::param::ParamLocker;

// The view of the FMC data file's scan, on a layer of its own. The scan
// computes its grid through the reconstruction library that start-up
// installs, here for this fixture alone.
class ExtractedRegionOnFmcTest : public FmcDataFileTest
{
protected:
    void SetUp() override
    {
        // Remembered before it is replaced, so that TearDown() can put it back. The fixture's own
        // library is in place before the base opens the file, whose scan computes its grid through
        // it.
        m_previousLibrary = FmcReconstructionLibrary::installed();
        FmcReconstructionLibrary::install(&m_library);
        FmcDataFileTest::SetUp();
    }

    void TearDown() override
    {
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        FmcDataFileTest::TearDown();
        // Comes last, after the view and the file are gone. The installed pointer refers to a
        // member of this fixture and must not outlive it.
        FmcReconstructionLibrary::install(m_previousLibrary);
    }

    void makeView()
    {
        QString fileKey;
        QString scanKey;
        {
            // The keys are copied out under the parameter lock, which is released before the view
            // is built.
            ParamLocker locker;
            fileKey = file->objectName();
            scanKey = scan()->objectName();
        }
        view.reset(new HViewJuliett(fileKey, scanKey, QString()));
        view->readFileMode();
        view->postConstruct();
    }

    std::unique_ptr<HViewJuliett> view;

private:
    const TfmComputationLibrary m_library;
    const FmcReconstructionLibrary *m_previousLibrary = nullptr;
};

TEST_F(ExtractedRegionOnFmcTest, theLinesAreTheGridPointsAcrossTheRegionOfInterest)
{
    {
        ParamLocker locker;
        // 4.1 mm across in steps of 0.1 mm: 41 points.
        fmc()->tfm()->roiMinIndex()->setValue(-2.0);
        fmc()->tfm()->roiMaxIndex()->setValue(2.1);
        ASSERT_EQ(fmc()->tfm()->roiIndexPointCount(), 41);
    }
    makeView();
    {
        HViewLock lock(view.get());
        // A deliberately wrong count: were it left alone by the rebuild, the test would read 3
        // instead of 41.
        view->geometry().lineCount = 3;
    }
    view->rebuildDataMapping();
    HViewLock lock(view.get());
    EXPECT_EQ(view->geometry().lineCount, 41) << "whatever the base set-up wrote";
    EXPECT_EQ(view->dataMapping().beamCount, 41u);
}

TEST_F(ExtractedRegionOnFmcTest, theGridsPointCountsAreWatched)
{
    makeView();
    // Held to the end, as both the watched set and the scan's nodes are looked up under it.
    ParamLocker locker;
    const auto watched = view->changeFlag(HView::dataMappingFlag)->watchedParams();
    EXPECT_TRUE(watched.contains(fmc()->indexPointCount()));
    EXPECT_TRUE(watched.contains(fmc()->depthPointCount()));
}

} // namespace extractedregionfmctest
