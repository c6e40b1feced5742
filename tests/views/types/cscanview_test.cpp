// The C-scan drawn from the view tests' data file: what its master gate
// finds on each beam of each frame of the master's scan line, coloured
// through the view's colour table at the frame's column and the row of the
// beam's x; its culling, its hit test, its hit list and its CSV export.
#include "cscanviewfixture.h"
#include "recordingexporter.h"

#include "views/types/cscangatestage.h"

#include "common/loggederrors.h"

#include <QFile>

#include <cmath>

namespace cscanviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

using CScanDrawingTest = CScanViewTest;

// Each case sets the gate, makes and renders a C-scan, and compares the one pixel where the
// frame's column meets the beam's row with the colour of the expected level.
TEST_F(CScanDrawingTest, eachFramesColumnShowsWhatTheGateFindsOnTheBeamAtTheRowOfItsX)
{
    struct Case
    {
        const char *what;
        int first;
        int last;
        bool depth;
        int frame;
        int beam;
        qint16 level;
    };
    // Beam b peaks at samples 8 + 10 b to 12 + 10 b: a window from sample
    // 50 holds the low level on every beam.
    ASSERT_LT(peakSample(kBeams - 1, 4), 50);
    // No reference cursor is set here, so the depth counts from sample 0: a peak halfway down the
    // kSamples samples gives half of kSpanLevel.
    const auto depthLevel = [](int sample) { return qint16(double(sample) / kSamples * CScanGateStage::kSpanLevel); };
    const Case cases[] = {
        {"beam 2 of frame 7", 0, kSamples - 1, false, 7, 2, peakLevel(2)},
        {"beam 2 of frame 31", 0, kSamples - 1, false, 31, 2, peakLevel(2)},
        {"beam 1 of frame 12", 0, kSamples - 1, false, 12, 1, peakLevel(1)},
        {"a window past the peaks", 50, 60, false, 7, 2, kLowLevel},
        {"the depth of beam 2's peak", 0, kSamples - 1, true, 7, 2, depthLevel(peakSample(2, 7))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The master outlives the C-scans of the loop, so each case writes its whole window anew
        // rather than rely on the one from SetUp.
        setWindow(master, c.first, c.last, 0.0);
        makeCScan();
        {
            ParamLocker locker;
            // The block gives the parameter lock back before renderCScan waits for the render
            // thread.
            option(*cscan, dataviewoptionkeys::depthAmplitude)->setValueFromVariant(c.depth ? 1u : 0u);
        }
        renderCScan();
        float x0 = 0.0f;
        float x1 = 0.0f;
        cscan->acrossRange(x0, x1);
        // The row below is divided by this width, so an empty range has to stop the test here.
        ASSERT_GT(x1, x0);
        {
            // Held for these two checks only, since cscanPixel and colourOf take the view's lock
            // themselves.
            HViewLock lock(cscan.get());
            ASSERT_EQ(cscan->geometry().lineCount, kBeams) << "one line a beam";
            ASSERT_EQ(cscan->renderData().frames.size(), kFramesPerLine);
        }
        // The line's frames spread over the width, the fan's x down.
        const int column = c.frame * cscanWidth / kFramesPerLine;
        // A beam at x0 falls on row 0, and one halfway between x0 and x1 on row 30 of the 60.
        const int row = int(std::trunc((c.beam * kBeamPitch - x0) / (x1 - x0) * cscanHeight));
        EXPECT_EQ(cscanPixel(column, row), colourOf(c.level)) << column << ", " << row;
        cscan.reset();
    }
}

// The plain layout is checked first, as the switch to layout 5 further down takes the ranges away
// for the rest of the test.
TEST_F(CScanDrawingTest, theRangesFollowTheLayoutAndAPointIsAlwaysMirrored)
{
    makeCScan();
    renderCScan();
    float scanStart = -1.0f, scanEnd = -1.0f, xStart = -1.0f, xEnd = -1.0f;
    cscan->rangeOfSide1(scanStart, scanEnd);
    cscan->rangeOfSide2(xStart, xEnd);
    // Each frame's column is centred on its position, so the range reaches half a step before the
    // first frame, at 0, and half a step past the last, at kFramesPerLine - 1.
    EXPECT_FLOAT_EQ(scanStart, float(-0.5 * kAxisStep));
    EXPECT_FLOAT_EQ(scanEnd, float((kFramesPerLine - 0.5) * kAxisStep));
    float fanStart = 0.0f, fanEnd = 0.0f;
    cscan->acrossRange(fanStart, fanEnd);
    // Compared exactly, not nearly: side 2 has to hand on the very range of acrossRange.
    EXPECT_EQ(xStart, fanStart);
    EXPECT_EQ(xEnd, fanEnd);
    // The fan covers every beam's x.
    EXPECT_LE(fanStart, 0.0f);
    EXPECT_GE(fanEnd, float((kBeams - 1) * kBeamPitch));

    cscan->applyLayoutMode(5, true);
    // No range is expected to start or end at -7, so finding it again shows that neither call
    // wrote to its arguments.
    float start = -7.0f, end = -7.0f;
    cscan->rangeOfSide1(start, end);
    cscan->rangeOfSide2(start, end);
    EXPECT_EQ(start, -7.0f) << "a special layout has no ranges";
    EXPECT_EQ(end, -7.0f);
    int x = 3;
    int y = 4;
    // Both calls start from the pixel (3, 4). Equal results mean that the master's own place had
    // no part in it, only the pixel passed in.
    cscan->pixelOfPoint(master->point(0), x, y);
    int mirroredX = 3;
    int mirroredY = 4;
    cscan->mirrorPixel(mirroredX, mirroredY);
    EXPECT_EQ(QPoint(x, y), QPoint(mirroredX, mirroredY)) << "the special layout only mirrors the point";
}

// The leaf is set to false by hand before each refresh, so a true value afterwards can only come
// from the refresh.
TEST_F(CScanDrawingTest, theCullingIsSwitchedOnAgainAtEveryDisplaySettingsRefreshUnlessAnotherTransactionHoldsIt)
{
    makeCScan();
    hmi::param::Leaf *culling = option(*cscan, dataviewoptionkeys::iftCulling);
    {
        ParamLocker locker;
        EXPECT_TRUE(culling->variantValue().toBool()) << "on from the first refresh";
        culling->setVariant(false);
    }
    cscan->refreshDisplaySettings();
    {
        ParamLocker locker;
        EXPECT_TRUE(culling->variantValue().toBool());
        culling->setVariant(false);
        // The claim is made under a locker that ends with this block, so refreshCulling below
        // meets a leaf that is already held and must leave it at false.
        culling->setEditState(hmi::param::Param::LockedEdit);
        culling->claimForCurrentTransaction();
    }
    cscan->refreshCulling();
    ParamLocker locker;
    EXPECT_FALSE(culling->variantValue().toBool()) << "a leaf another transaction holds is not written";
}

// Nothing is rendered here: the mapping is filled in by hand and fillFrameSelection is called
// directly, so the keys follow from these fields alone.
TEST_F(CScanDrawingTest, theFramesAreTheShownWindowOfTheMastersLineAndOnlyEncodedAxesAskTheHitTest)
{
    struct Case
    {
        const char *what;
        int firstShown;
        quint32 shown;
        quint32 encodedAxes;
        bool hitTest;
    };
    const Case cases[] = {
        {"a mapping of kind 0", 5, 20, 0, false},
        {"one encoded axis", 0, kFramesPerLine, 1, true},
        {"two encoded axes", 10, 30, 2, true},
    };
    makeCScan();
    double indexPosition = 0.0;
    {
        ParamLocker locker;
        indexPosition = master->point(0)->indexPosition()->variantValue().toDouble();
        // The position expected from the hit test is the point's own, and the test goes on only
        // while the point's index step is 0.
        ASSERT_EQ(master->point(0)->indexStep()->variantValue().toInt(), 0);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DataMapping &mapping = cscan->dataMapping();
        mapping.positionCount = kFramesPerLine;
        mapping.firstFrameIndex = c.firstShown;
        mapping.frameCount = c.shown;
        mapping.encodedAxisCount = c.encodedAxes;
        // A marker for whether the hit test ran: it stays at -7 with no encoded axis and is
        // replaced by the master's index position with one or two.
        mapping.indexAxisPosition = -7.0;
        FrameSelection selection;
        cscan->fillFrameSelection(selection);
        // The keys run on from the first frame shown: 20 frames from 5 are the keys 5 to 24, and
        // 30 from 10 are 10 to 39.
        ASSERT_EQ(selection.keys.size(), int(c.shown));
        for (int i = 0; i < selection.keys.size(); ++i)
            EXPECT_EQ(selection.keys.at(i), quint32(c.firstShown + i)) << i;
        EXPECT_DOUBLE_EQ(mapping.indexAxisPosition, c.hitTest ? indexPosition : -7.0);
    }
}

// The view is first rendered properly, then its line count and table are spoilt under the lock,
// and a second rendering has to restore both the table and the picture.
TEST_F(CScanDrawingTest, aLineCountLeftStaleIsCountedAnewBeforeTheFramesAreDrawnAgain)
{
    // A layout that counted one line a frame, as for a scan of one beam.
    makeCScan();
    renderCScan();
    float x0 = 0.0f;
    float x1 = 0.0f;
    cscan->acrossRange(x0, x1);
    ASSERT_GT(x1, x0);
    const int frame = 7;
    const int column = frame * cscanWidth / kFramesPerLine;
    const int row = int(std::trunc((2 * kBeamPitch - x0) / (x1 - x0) * cscanHeight));
    // Shows that the pixel is right before anything is spoilt, so a failure at the end belongs to
    // the second rendering.
    ASSERT_EQ(cscanPixel(column, row), colourOf(peakLevel(2)));
    QVector<qint32> laidOut;
    {
        HViewLock lock(cscan.get());
        // Copied before rebuildTables replaces the table with one for a single line.
        laidOut = cscan->geometry().sampleTable;
        // Has to come before rebuildTables, which lays the table out for the line count it finds.
        cscan->geometry().lineCount = 1;
        cscan->rebuildTables();
        // Without the clearing, the pixel left from the first rendering would satisfy the last
        // check even if nothing were drawn.
        cscan->geometry().canvas->clear();
        // A rendering of its own, without a new layout.
        cscan->setRenderGeneration(cscan->renderGeneration() + 1);
    }
    // Asked for directly and not through renderCScan, whose resizeContent would lay the view out
    // again and hide the stale count.
    cscan->requestRender();
    ASSERT_TRUE(waitForRendering(*cscan));
    {
        HViewLock lock(cscan.get());
        EXPECT_EQ(cscan->geometry().lineCount, kBeams);
        EXPECT_EQ(cscan->geometry().sampleTable, laidOut) << "the table of a frame's beams";
    }
    EXPECT_EQ(cscanPixel(column, row), colourOf(peakLevel(2))) << column << ", " << row;
}

TEST_F(CScanDrawingTest, theFrameTotalOfTheRecordIsTheStepCountOfTheAxisTheEncodedAxesSelect)
{
    struct Case
    {
        const char *what;
        quint32 encodedAxes;
        qint16 axisFlag;
        int total;
    };
    // The scan axis 0 to 99 in steps of 1, the index axis 2 to 8 in steps
    // of 2: 100 and 4 whole steps from end to end.
    const Case cases[] = {
        {"one encoded axis", 1, 0, 100},
        {"two encoded axes, the flag clear", 2, 0, 4},
        {"two encoded axes, the flag set", 2, 1, 100},
    };
    makeCScan();
    renderCScan();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Held from the first write to the mapping until the scales are read, so the render thread
        // cannot come between them.
        HViewLock lock(cscan.get());
        DataMapping &mapping = cscan->dataMapping();
        mapping.scanAxisStart = 0.0;
        mapping.scanAxisEnd = 99.0;
        mapping.scanAxisStep = 1.0;
        mapping.indexAxisStart = 2.0;
        mapping.indexAxisEnd = 8.0;
        mapping.indexAxisStep = 2.0;
        // With two axes the flag chooses: clear takes the index axis, (8 - 2) / 2 + 1 = 4, and set
        // takes the scan axis, (99 - 0) / 1 + 1 = 100. Both ends count.
        mapping.encodedAxisCount = c.encodedAxes;
        mapping.axisFlag = c.axisFlag;
        // Called after all the fields are written, as it works the scales out from the mapping as
        // it stands.
        cscan->callMappingHook();
        const PixelScale &scale = cscan->renderSettings().pixelScale;
        EXPECT_EQ(scale.cellTotal, c.total);
        EXPECT_EQ(scale.lineExtent, kFramesPerLine) << "the frames shown still set the scales";
    }
}

// The record is there as soon as the view is made, without a rendering. It names the master by its
// object name and starts out not shown, with an empty span.
TEST_F(CScanDrawingTest, theHitListOffersTheAngularBoxOfTheMaster)
{
    makeCScan();
    const QList<DataDimension> records = cscan->dataDimensions();
    ASSERT_EQ(records.size(), 1);
    EXPECT_FALSE(records.first().shown);
    EXPECT_EQ(records.first().axisKind, 7);
    EXPECT_EQ(records.first().fileKey, fileKey);
    EXPECT_EQ(records.first().dataSourcePath, keyOf(master));
    EXPECT_EQ(records.first().first, 0);
    EXPECT_EQ(records.first().count, 0);
}

// The export of the frames drawn, with the request the maker was given.
struct ExportCase
{
    const char *what;
    bool reference;
    ViewDataExport::Role role;
};

// The C-scan with makers for both roles that it exports through.
class CScanExportTest : public CScanViewTest
{
protected:
    void SetUp() override
    {
        CScanViewTest::SetUp();
        // Both roles get a maker, so an export through the wrong one is recorded and fails on its
        // role instead of finding no exporter.
        for (const ViewDataExport::Role role : {ViewDataExport::ImageData, ViewDataExport::CScan})
            ViewDataExport::setMaker(role, [this](const ViewDataExport &request) {
                // Kept as a copy, so that the tests can still read the request after exportToCsv
                // has returned.
                requests.append(request);
                return std::make_unique<RecordingExporter>(request);
            });
    }

    void TearDown() override
    {
        // The makers are registered outside the fixture and hold its address, so they have to be
        // taken back before it is destroyed.
        for (const ViewDataExport::Role role : {ViewDataExport::ImageData, ViewDataExport::CScan})
            ViewDataExport::setMaker(role, ViewDataExport::Maker());
        CScanViewTest::TearDown();
    }

    // Exports the frames drawn: one request of the role, and in the file a
    // row a frame of the beams' peaks.
    void exportAndCheck(const ExportCase &c)
    {
        // The fixture's list lives through all the cases of a test; cleared, it holds just the
        // request of this export.
        requests.clear();
        const QString path = pathOf(QStringLiteral("cscan.csv"));
        ASSERT_TRUE(cscan->exportToCsv(path));
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.first().role, c.role);
        EXPECT_EQ(requests.first().scanKey, scanKey);
        EXPECT_EQ(requests.first().mode, ViewDataExport::FrameLinesMode);
        // The request carries the opposite of the case's flag: true when no reference cursor was
        // named.
        EXPECT_EQ(requests.first().referenceUnset, !c.reference);
        const QList<QList<int>> rows = readNumberCsv(path);
        ASSERT_EQ(rows.size(), kFramesPerLine);
        for (int k = 0; k < kFramesPerLine; ++k) {
            // The same for each frame, because a beam's peak level depends on the beam alone and
            // the gate from SetUp covers every sample.
            QList<int> expected;
            for (int b = 0; b < kBeams; ++b)
                expected.append(peakLevel(b));
            EXPECT_EQ(rows.at(k), expected) << "frame " << k;
        }
    }

    QList<ViewDataExport> requests;
};

TEST_F(CScanExportTest, withTheMappingFlagClearTheCsvIsThatOfTheCursorLineViewsAndNamesTheReference)
{
    const ExportCase cases[] = {
        {"no reference cursor", false, ViewDataExport::ImageData},
        {"a reference cursor", true, ViewDataExport::ImageData},
    };
    // A second gate beside the master, added once; only the case with a reference points the
    // C-scan at it.
    TwoPointCursorProperties *reference = addGate();
    ASSERT_NE(reference, nullptr);
    for (const ExportCase &c : cases) {
        SCOPED_TRACE(c.what);
        makeCScan();
        if (c.reference) {
            ParamLocker locker;
            // Set before the rendering, so the frames drawn and the request both come from a view
            // that has its reference.
            ASSERT_TRUE(cscan->viewParams()->referenceCursor()->setTargetName(keyOf(reference)));
        }
        // The role expected in both cases rests on this flag being clear.
        ASSERT_FALSE(cscan->scanFlag());
        renderCScan();
        exportAndCheck(c);
        cscan.reset();
    }
}

TEST_F(CScanExportTest, withoutAnExporterNothingIsWrittenAndTheFileIsNamed)
{
    // An empty maker takes away the one for ImageData alone. The one for CScan stays, so the
    // export must fail rather than turn to the other role.
    ViewDataExport::setMaker(ViewDataExport::ImageData, ViewDataExport::Maker());
    makeCScan();
    renderCScan();
    const QString path = pathOf(QStringLiteral("none.csv"));
    EXPECT_FALSE(cscan->exportToCsv(path));
    EXPECT_FALSE(QFile::exists(path));
    // The failure has to be told twice, by the false result and by a logged error that carries the
    // path.
    EXPECT_TRUE(tookLoggedError(path));
}

} // namespace cscanviewtest
