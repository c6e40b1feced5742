// The beam top views on the view tests' data file: the whole file's picture,
// a band of every frame's beams at the place of its line, pixel for pixel
// against the table computed here, by amplitude and, with depthAmplitude 1,
// by depth; the CSV export of the table of every beam through the exporter
// of the depth flag, with its progress dialog; and type 26's level, taken
// from its data source's amplitude, and its culling, taken from the view its
// data source lies on.
#include "beamtopviewfixture.h"

#include "../cursors/testcursor.h"
#include "depthamplitudeoption.h"

#include "views/types/hviewtango.h"
#include "views/types/hviewtangolayout.h"
#include "views/types/hviewuniform.h"

#include "document/live/livedatasource.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"
#include "document/store/framestore.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"

#include "param/enums/scankind.h"

#include "common/loggederrors.h"

#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace beamtopviewtest {

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

// The views with their render requests open to the tests.
class ExposedTango : public HViewTango
{
public:
    using HViewTango::fillFrameDecoder;
    using HViewTango::fillFrameSelection;
    using HViewTango::fillReaderRequestB;
    using HViewTango::HViewTango;
};

// The type 26 tests read only the geometry, the options and the static sampleLevel, so unlike
// ExposedTango this class opens no fill methods.
class ExposedUniform : public HViewUniform
{
public:
    using HViewUniform::HViewUniform;
};

// One view is drawn twice, so the second half also checks that switching the depth option on a
// living view changes its picture. The expected pictures are computed from the data file's samples
// and share only the colour table with the view.
TEST_F(BeamTopViewTest, theWholeFilesPictureShowsEveryFramesBeamsAtTheirPlaceByAmplitudeAndThenByDepth)
{
    auto view = makeView<ExposedTango>();
    ASSERT_TRUE(renderTable(*view));
    QString difference = firstDifference(canvasImage(*view), expectedImage(*view, false));
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);

    setDepthAmplitude(view->viewParams(), true);
    // The option reaches the geometry through the event loop, so events are pumped here until it
    // arrives. Without the wait, the next layout could still use amplitudes and the depth
    // comparison would fail.
    ASSERT_TRUE(waitUntil([&view] {
        QCoreApplication::processEvents();
        return view->geometry().absoluteScale;
    })) << "the data mapping takes the depth flag";
    // renderTable first replaces the render data with an empty input, so the amplitude picture
    // drawn above cannot be mistaken for the finished depth picture.
    ASSERT_TRUE(renderTable(*view));
    difference = firstDifference(canvasImage(*view), expectedImage(*view, true));
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

// The fill methods are called directly, so what the view asks of its render thread is checked
// without drawing anything.
TEST_F(BeamTopViewTest, theRequestsReadEveryFrameAndLayABandOfTheBeamsOverTheIndexSide)
{
    auto view = makeView<ExposedTango>();
    FrameSelection selection;
    FrameDecoder decoder;
    GridSettings image;
    {
        // The view's lock is taken before the parameter lock, the same order as in
        // BeamSectionViewFixture::decoderSettings. Keep to one order, as two threads taking the
        // pair in opposite orders can block each other.
        HViewLock lock(view.get());
        ParamLocker locker;
        view->fillFrameSelection(selection);
        view->fillFrameDecoder(decoder);
        view->fillReaderRequestB(image);
    }
    // This is an ASSERT because first() and last() below need a list that is not empty.
    ASSERT_EQ(selection.keys.size(), viewdatafile::kFrames);
    EXPECT_EQ(selection.keys.first(), 0u);
    EXPECT_EQ(selection.keys.last(), quint32(viewdatafile::kFrames - 1));
    EXPECT_TRUE(decoder.resampleGateLine);
    // One frame fills only the band of its beams, floor(extent / (span + extent) x 70) rows kept
    // within 1 to 70, whereas rowWidth below is the whole index side of 70 rows.
    EXPECT_EQ(decoder.gateLineLength, bandRows(kHeight));
    EXPECT_FALSE(decoder.fillSpanWithLevel);
    EXPECT_EQ(image.capacity, viewdatafile::kFrames);
    EXPECT_EQ(image.maxRow, viewdatafile::kFramesPerLine);
    EXPECT_EQ(image.rowWidth, kHeight);
    EXPECT_TRUE(image.active);

    float start = 0.0f;
    float end = 0.0f;
    // The index side starts at the profile's minimum, not at 0, and ends at the last line's
    // position plus the profile's maximum, which is profileMinimum + extent. With a span of 1 and
    // a profile from 0 to 6 it would run from 0 to 7.
    view->rangeOfSide2(start, end);
    EXPECT_FLOAT_EQ(start, float(profileMinimum));
    EXPECT_FLOAT_EQ(end, float((viewdatafile::kLines - 1) * viewdatafile::kAxisStep + profileMinimum + extent));
    float start2 = 0.0f;
    float end2 = 0.0f;
    view->applyLayoutMode(2, true);
    view->rangeOfSide1(start2, end2);
    EXPECT_EQ(std::make_pair(start2, end2), std::make_pair(start, end)) << "modes 2 and 3 turn the sides";
}

// The store is exchanged for an empty one before the view is made, so the view never sees the
// frames of the data file.
TEST_F(BeamTopViewTest, aFileWithoutFramesGivesNoKeysAndAnEmptyPicture)
{
    {
        ParamLocker locker;
        FrameStore *store = file->frameStore();
        store->close();
        store->open(pathOf(QStringLiteral("empty.frames")), FrameStore::OpenTruncated);
    }
    auto view = makeView<ExposedTango>();
    FrameSelection selection;
    view->fillFrameSelection(selection);
    EXPECT_TRUE(selection.keys.isEmpty());
    view->resizeContent();
    // Longer than the delayed redraw of the view type.
    QTest::qWait(800);
    HViewLock lock(view.get());
    // FrameList is the kind that renderTable waits for. Here it must not appear, which no
    // condition can wait for, hence the fixed delay above.
    EXPECT_NE(view->renderData().kind, RenderInput::FrameList);
    const QImage image = canvasImage(*view);
    const QRgb clear = view->geometry().canvas->colorRef() | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y) | 0xFF000000u, clear) << x << ", " << y;
}

TEST_F(BeamTopViewTest, theExportWritesEveryBeamOfEveryLineThroughTheExporterOfTheDepthFlag)
{
    auto view = makeView<ExposedTango>();
    // What the maker and the row check saw during an export. The start values of -1, and true for
    // secondStarted, fail the expectations of the first pass unless a callback has overwritten
    // them.
    struct Seen
    {
        ViewDataExport::Role role = ViewDataExport::ImageData;
        bool referenceUnset = false;
        QString scanKey;
        int dialogValue = -1;
        int dialogAtFirstRow = -1;
        int dialogMaximum = -1;
        bool dialogShown = false;
        bool secondStarted = true;
    };
    Seen seen;
    const QString second = pathOf(QStringLiteral("second.csv"));
    for (const ViewDataExport::Role role : {ViewDataExport::ImageData, ViewDataExport::FrameTable}) {
        // Both roles get a maker, so a wrong choice of exporter shows up as a wrong role and not
        // as a missing exporter. The makers hold references to locals of this test; TearDown
        // replaces them with empty ones, so they must not be called between the end of the test
        // and that point.
        ViewDataExport::setMaker(role, [&](const ViewDataExport &request) {
            seen.role = request.role;
            seen.referenceUnset = request.referenceUnset;
            seen.scanKey = request.scanKey;
            // An export asked for while this one runs is not started.
            seen.secondStarted = view->exportToCsv(second);
            // The check runs before each row and once after the last, with rowsWritten going from
            // 0 to kFramesPerLine.
            return std::make_unique<RecordingTableExporter>(request, [&](int rowsWritten) {
                QProgressDialog *dialog = view->progressDialog();
                if (!dialog)
                    return;
                // Kept only from the call before the first row. A value above 0 and below the
                // frame count proves that rows are handed on while frames are still being read.
                if (rowsWritten == 0)
                    seen.dialogAtFirstRow = dialog->value();
                // Overwritten at every call, so after the export it holds the value seen after the
                // last row, which has to be the full frame count.
                seen.dialogValue = dialog->value();
                seen.dialogMaximum = dialog->maximum();
                seen.dialogShown = dialog->isVisible();
            });
        });
    }
    for (const bool depth : {false, true}) {
        SCOPED_TRACE(depth ? "by depth" : "by amplitude");
        setDepthAmplitude(view->viewParams(), depth);
        ASSERT_TRUE(waitUntil([&view, depth] {
            QCoreApplication::processEvents();
            return view->geometry().absoluteScale == depth;
        }));
        const QString path = pathOf(depth ? QStringLiteral("depths.csv") : QStringLiteral("levels.csv"));
        // The export is finished when exportToCsv returns, so the file and the recorded values can
        // be checked at once.
        ASSERT_TRUE(view->exportToCsv(path));
        EXPECT_EQ(seen.role, depth ? ViewDataExport::FrameTable : ViewDataExport::ImageData);
        EXPECT_EQ(seen.scanKey, scanKey);
        if (depth) {
            EXPECT_TRUE(seen.referenceUnset);
        }
        EXPECT_EQ(seen.dialogValue, viewdatafile::kFrames) << "the dialog reaches the frame count";
        EXPECT_GT(seen.dialogAtFirstRow, 0);
        EXPECT_LT(seen.dialogAtFirstRow, viewdatafile::kFrames) << "the first line is written while frames are read";
        EXPECT_EQ(seen.dialogMaximum, viewdatafile::kFrames);
        EXPECT_TRUE(seen.dialogShown);
        EXPECT_FALSE(seen.secondStarted);
        // Takes the error logged by the refused second export, which the maker asked for while
        // this one was running.
        EXPECT_TRUE(tookLoggedError(QStringLiteral("still runs")));
        EXPECT_FALSE(QFile::exists(second));
        EXPECT_EQ(csvRows(path), exportedTable(depth));
        EXPECT_EQ(view->progressDialog(), nullptr) << "the export and its dialog go when it is done";
        view->slotExportProgress(5);
        EXPECT_EQ(view->progressDialog(), nullptr) << "a report after the end is ignored";
    }
}

TEST_F(BeamTopViewTest, theEventLoopRunsWhileAnExportReadsItsFrames)
{
    auto view = makeView<ExposedTango>();
    bool timerFired = false;
    bool firedBeforeTheEnd = false;
    // The flag is copied in the call after the last row, still inside the export. A timer that
    // fires only after exportToCsv has ended therefore does not count.
    ViewDataExport::setMaker(ViewDataExport::ImageData, [&](const ViewDataExport &request) {
        return std::make_unique<RecordingTableExporter>(request, [&](int rowsWritten) {
            if (rowsWritten == viewdatafile::kFramesPerLine)
                firedBeforeTheEnd = timerFired;
        });
    });
    // Due at once, but only an event loop delivers it.
    QTimer::singleShot(0, [&timerFired] { timerFired = true; });
    ASSERT_TRUE(view->exportToCsv(pathOf(QStringLiteral("levels.csv"))));
    EXPECT_TRUE(firedBeforeTheEnd) << "a timer due as the export starts fires before its table is written whole";
}

TEST_F(BeamTopViewTest, anExportWithoutExporterOrWithoutFramesWritesNothingWithOneError)
{
    auto view = makeView<ExposedTango>();
    // The store closes below: no picture may be reading it then.
    ASSERT_TRUE(renderTableAndIdle(*view));
    // No test-made exporter is registered here, and TearDown clears those of other tests, so the
    // first call has frames but nothing to write them with.
    const QString path = pathOf(QStringLiteral("table.csv"));
    EXPECT_FALSE(view->exportToCsv(path));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("no image-data exporter")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(view->progressDialog(), nullptr);
    {
        ParamLocker locker;
        FrameStore *store = file->frameStore();
        store->close();
        store->open(pathOf(QStringLiteral("empty.frames")), FrameStore::OpenTruncated);
    }
    // There is still no exporter, yet the error expected is the one about the frames: an empty
    // store is reported as such whether or not an exporter exists.
    EXPECT_FALSE(view->exportToCsv(path));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("holds no frames")));
    EXPECT_EQ(view->progressDialog(), nullptr);
}

TEST_F(BeamTopViewTest, anExportCutShortLeavesNoFileAndOneErrorNamingIt)
{
    auto view = makeView<ExposedTango>();
    // The store closes below: no picture may be reading it then.
    ASSERT_TRUE(renderTableAndIdle(*view));
    const QString path = pathOf(QStringLiteral("cut.csv"));
    // The order of the cases matters: the second closes the file's store and nothing opens it
    // again, so a case that needs frames has to come before it.
    const struct
    {
        const char *what;
        // Run as the exporter is made, and before each row it writes.
        std::function<void()> atMaking;
        std::function<void(int rowsWritten)> beforeRow;
        QString error;
    } cases[] = {
        {"the exporter fails after its first row", [] {},
         [](int rowsWritten) {
             // One row has been written by now, so the export has to catch the exception, log its
             // text and also remove a file that was already begun.
             if (rowsWritten == 1)
                 throw std::runtime_error("the disk is full");
         },
         QStringLiteral("the disk is full")},
        {"the file's store closes before the frames are read",
         [this] {
             // The maker runs once the export is under way. Closing the store here therefore gives
             // the error about missing lines, not the "holds no frames" of a store that was empty
             // from the start.
             ParamLocker locker;
             file->frameStore()->close();
         },
         [](int) {}, QStringLiteral("gave 0 of the 40 lines")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ViewDataExport::setMaker(ViewDataExport::ImageData, [&c](const ViewDataExport &request) {
            c.atMaking();
            return std::make_unique<RecordingTableExporter>(request, c.beforeRow);
        });
        EXPECT_FALSE(view->exportToCsv(path));
        const QStringList errors = takeLoggedErrors();
        // Exactly one error is expected in each pass, so the errors of one case must be taken from
        // the log before the next case starts.
        ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join(QLatin1Char('\n')));
        EXPECT_TRUE(errors.first().contains(c.error)) << qPrintable(errors.first());
        EXPECT_TRUE(errors.first().contains(path)) << "the error names the file";
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(view->progressDialog(), nullptr);
    }
}

TEST(HViewTangoLayoutTest, theRowsOfTheTableFollowTheScanKindAndTheProfilesShareOfTheIndexSide)
{
    struct Case
    {
        const char *what;
        int kind;
        double span;
        double minimum;
        double maximum;
        // Rows of one frame's band: floor(extent / (span + extent) x 70), at least 1. A span of 1
        // and a profile from 0 to 6 give 6 / 7 x 70 = 60. A denominator of 0 or below, or a
        // quotient that is no number, such as infinity over infinity, gives 1.
        int profileRows;
        // Rows of the drawn table: all 70 of the index side for a beam scan, otherwise one for
        // each of the 3 lines.
        double rows;
        // Rows of the exported table, which do not depend on the picture's size: 4 beams x 3 lines
        // = 12 for a beam scan, otherwise 3.
        double exportRows;
        bool active;
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"a beam scan: 6 / (1 + 6) of 70 rows", BeamScanKind, 1.0, 0.0, 6.0, 60, 70.0, 4 * 3, true},
        {"a plain scan: a row a line", PlainScanKind, 1.0, 0.0, 6.0, 1, 3.0, 3.0, false},
        {"a TOFD scan: a row a line", TofdScanKind, 1.0, 0.0, 6.0, 1, 3.0, 3.0, false},
        {"no span: the whole side", BeamScanKind, 0.0, -2.0, 2.0, 70, 70.0, 12.0, true},
        {"no extent: at least a row", BeamScanKind, 5.0, 1.0, 1.0, 1, 70.0, 12.0, true},
        {"a denominator of 0", BeamScanKind, -4.0, 0.0, 4.0, 1, 70.0, 12.0, true},
        {"a denominator below 0", BeamScanKind, -9.0, 0.0, 4.0, 1, 70.0, 12.0, true},
        {"a span that is no number", BeamScanKind, nan, 0.0, 4.0, 1, 70.0, 12.0, true},
        {"an infinite extent", BeamScanKind, 1.0, 0.0, std::numeric_limits<double>::infinity(), 1, 70.0, 12.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HViewTangoLayout layout;
        layout.scanKind = c.kind;
        layout.frameCount = 30;
        layout.framesPerLine = 10;
        layout.lines = 3;
        layout.beams = 4;
        layout.span = c.span;
        layout.profileMinimum = c.minimum;
        layout.profileMaximum = c.maximum;
        EXPECT_EQ(layout.profileRows(70), c.profileRows);
        GridSettings image;
        layout.fillImageSettings(image, 70);
        EXPECT_EQ(image.rowWidth, c.rows) << "the image maximum";
        EXPECT_EQ(image.capacity, 30);
        EXPECT_EQ(image.maxRow, 10);
        EXPECT_EQ(image.active, c.active);
        GridSettings exported;
        layout.fillExportImageSettings(exported);
        EXPECT_EQ(exported.rowWidth, c.exportRows);
        // The exported settings are inactive for every scan kind, even where the drawn ones are
        // active.
        EXPECT_FALSE(exported.active);
        FrameDecoder decoder;
        layout.fillExportDecoder(decoder);
        EXPECT_EQ(decoder.gateLineLength, layout.isSingleBeam() ? 1 : 4);
    }
}

// The expected values are those of floor(x + 0.5), clamped to the qint16 range: -2.5 gives
// floor(-2.0) = -2, where std::round would give -3, and -2.6 gives floor(-2.1) = -3. Infinities
// end at the limits, and a value that is no number gives 0.
TEST(HViewUniformTest, theSampleLevelRoundsHalvesUpwardAndStaysWithinSixteenBits)
{
    struct Case
    {
        double scaled;
        qint16 level;
    };
    const Case cases[] = {
        {-2.5, -2},
        {2.5, 3},
        {-2.6, -3},
        {32767.4, 32767},
        {40000.0, 32767},
        {-40000.0, -32768},
        {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HViewUniform::sampleLevel(c.scaled), c.level) << c.scaled;
}

// Type 26 on a box of a view of the file: the box's amplitude is the level
// and the view's culling is copied.
class BeamTopViewOnBoxTest : public BeamTopViewTest
{
protected:
    static constexpr int boxKind = 1;
    static constexpr int sourceViewType = 2;

    // The order counts: the base sets up the file that the source view is made on, and the box's
    // kind has to be registered before addCursor can make one. The key it returns names the layer
    // that the tests pass to makeView as data source.
    void SetUp() override
    {
        BeamTopViewTest::SetUp();
        HViewCursorManager::registerKind(boxKind, [](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, boxKind, true, false, nullptr, HViewCursor::LayerClass::plain, 4);
        });
        source.reset(new TestView(fileKey, scanKey, QString(), sourceViewType));
        boxKey = source->cursorManager().addCursor(boxKind, -1);
        ASSERT_FALSE(boxKey.isEmpty());
    }

    // The source view goes first, while the kind of its box is still registered and the file is
    // still set up. The views made in the tests are locals and are gone before this runs.
    void TearDown() override
    {
        source.reset();
        HViewCursorManager::registerKind(boxKind, nullptr);
        BeamTopViewTest::TearDown();
    }

    void setBoxAmplitude(double percent)
    {
        ParamLocker locker;
        auto *layer = static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(boxKey));
        layer->point(0)->amplitude()->setValue(percent);
    }

    std::unique_ptr<TestView> source;
    QString boxKey;
};

TEST_F(BeamTopViewOnBoxTest, theLevelOfTheBoxsAmplitudeShowsWeakerBeamsInTheThresholdColour)
{
    // Set before the view is made, so that its first layout already finds the amplitude.
    setBoxAmplitude(30.0);
    auto view = makeView<ExposedUniform>(0, boxKey);
    ASSERT_TRUE(renderTable(*view));
    // The same rounding as sampleLevel, written out here so that the test does not rely on the
    // function it checks. Samples whose absolute value is below the level get the threshold
    // colour; one equal to it keeps its own.
    const int level = int(std::floor(30.0 * HViewUniform::levelPercent * HViewUniform::levelFullScale + 0.5));
    EXPECT_EQ(view->geometry().amplitudeThreshold, level);
    QString difference = firstDifference(canvasImage(*view), expectedImage(*view, false, level));
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);

    // Neither resizeContent nor renderTable is called after this change, so the view has to take
    // up the new amplitude by itself.
    setBoxAmplitude(0.0);
    ASSERT_TRUE(waitUntil([&view] {
        QCoreApplication::processEvents();
        return view->geometry().amplitudeThreshold == 0;
    })) << "a new amplitude lays the picture out anew";
}

TEST_F(BeamTopViewOnBoxTest, theCullingFollowsTheViewTheDataSourceLiesOn)
{
    setOption(*source, keys::iftCulling, true);
    auto view = makeView<ExposedUniform>(0, boxKey);
    // The parameter lock is held only while the option is read, so it is free again while the wait
    // below processes events.
    const auto culling = [&view] {
        ParamLocker locker;
        return view->viewParams()->options()->child(QLatin1String(keys::iftCulling))->variantValue().toBool();
    };
    // Checked without waiting: the culling has to be copied by the time makeView returns. The
    // later change, made on the source view only, may take some turns of the event loop.
    EXPECT_TRUE(culling());
    setOption(*source, keys::iftCulling, false);
    EXPECT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return !culling();
    }));
}

} // namespace beamtopviewtest
