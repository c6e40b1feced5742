// Which axes a view shows across and down, what its cursors get when the
// layout changes, how the mapping is set up from the scan and the view node
// and the rulers' linear transforms, on the scans of a real open file.
#include "misfitscan.h"
#include "testview.h"
#include "views/framework/rectificationmode.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"

#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/fmc/fmcscanparams.h"
#include "config/layers/axispair.h"
#include "config/layers/sourcescan.h"
#include "config/preferencesbase.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/valuetransform.h"
#include "config/views/viewlist.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/core/paramexception.h"
#include "param/enums/scankind.h"

#include "common/loggederrors.h"

#include <QVariant>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// A view type with the axes of the case and a journal of its hooks; its
// side-2 axis may be made to throw.
class AxesView : public HView
{
public:
    // The view keeps the journal pointer and does not own the list, so the list has to outlive the
    // view. In the tests the list belongs to the fixture and each view is a local of the test
    // body.
    AxesView(const QString &fileKey, const QString &scanKey, int first, int second, QStringList *journal,
             int viewType = TestView::testViewType)
        : HView(viewType, fileKey, scanKey, new ViewContentDescriptor(true), false, Axis(TenWayChoice(first)),
                Axis(TenWayChoice(second)), QString(), TestView::stages())
        , m_ptrJournal(journal)
    {
    }
    // Within this destructor the object is still an AxesView, so virtual calls made by shutdown()
    // reach the overrides below. Once the HView destructor runs, the same calls would resolve to
    // HView's own versions.
    ~AxesView() override { shutdown(); }

    // Has the signature of a mapping operation, so a test can install it as the mapping hook and
    // read from the journal that it ran.
    void noteHook() { m_ptrJournal->append(QStringLiteral("hook")); }
    // Off by default, so a view answers for side 2 as HView does until a test sets this.
    bool throwOnSide2 = false;

    Axis axisOfSide2() override
    {
        // The exception leaves from the middle of whatever asked for the axis, which lets a test
        // interrupt the set-up at a point where locks are held.
        if (throwOnSide2)
            throw std::runtime_error("no side 2");
        return HView::axisOfSide2();
    }

protected:
    // Records the call and does not forward it to HView, so applying a layout here does no layout
    // work. The bool is written as a number: mode 0 with force reads "layoutScreenAxes 0 1".
    void layoutScreenAxes(int mode, bool force) override
    {
        m_ptrJournal->append(QStringLiteral("layoutScreenAxes %1 %2").arg(mode).arg(force));
    }
    // Also only recorded. The tests that compare the whole journal would therefore fail if
    // applying a layout mode ran this hook at once.
    void afterLayout() override { m_ptrJournal->append(QStringLiteral("afterLayout")); }

public:
    // Unlike the two layout hooks, this one still does the real work after noting the call, so the
    // size is applied and the calls can be counted as well.
    void resize(int width, int height, QWidget *widget) override
    {
        m_ptrJournal->append(QStringLiteral("resize"));
        HView::resize(width, height, widget);
    }

private:
    QStringList *m_ptrJournal;
};

struct AxesCallbackRecorder
{
    // The context must be the QList<int> that was registered together with this function, because
    // the cast is not checked. Only the code is kept; the other integers are dropped, so a
    // recorded list shows the order of the codes and nothing else.
    static void call(void *context, int, int code, int) { static_cast<QList<int> *>(context)->append(code); }
};

// Gives each test the key of a scan in the open file, helpers that change parameters under the
// parameter lock, and an empty journal for its views.
class HViewScreenAxesTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines after it already read the file.
        OpenFileTest::SetUp();
        ParamLocker locker;
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
    }

    // Looks the scan up by key on each call. The lock is released on return, so a caller that goes
    // on reading through the pointer takes its own ParamLocker. Callers such as setKind() already
    // hold one, which means the same thread must be able to take the lock twice.
    KindTaggedNode *scan() const
    {
        ParamLocker locker;
        return file->configRoot()->scans()->typedChild(scanKey);
    }
    void setKind(int kind)
    {
        ParamLocker locker;
        // Setting is skipped when the kind is already right, so the assertion on setKind() applies
        // to real changes only.
        if (scan()->scanKind() != kind) {
            // ASSERT macros return from the function they stand in. A failure here leaves
            // setKind(), is recorded, and the calling test carries on.
            ASSERT_TRUE(scan()->scanParameters()->scanKind()->setKind(kind));
        }
    }
    // Writes one leaf by key and reads it back, so a refused or altered value shows up here and
    // not as a puzzling mismatch later in the test.
    static void setValue(Param *node, const char *key, const QVariant &value)
    {
        ParamLocker locker;
        auto *leaf = dynamic_cast<Leaf *>(node->child(QLatin1String(key)));
        ASSERT_NE(leaf, nullptr) << key;
        // Enumerated leaves are handed an unsigned number, whatever type the caller passed; others
        // get the value as it is.
        leaf->setValueFromVariant(leaf->isEnumerated() ? QVariant(value.toUInt()) : value);
        // The comparison is made on integers, so true matches 1, and a fraction would not be
        // compared.
        ASSERT_EQ(leaf->variantValue().toInt(), value.toInt()) << key;
    }

    QString scanKey;
    // Shared by the views of a test, so a loop that checks the journal clears it at the start of
    // each case.
    QStringList journal;
};

} // namespace

TEST_F(HViewScreenAxesTest, TheScreenShowsTheStoredAxesByLayoutAndScreenAxisMode)
{
    struct Case
    {
        int layoutMode;
        int screenAxisMode;
        int first;
        int second;
        quint32 encodedAxes;
        int horizontal;
        int vertical;
    };
    // Columns are layout mode, screen-axis mode, the two stored axes, the encoded axis count, then
    // the kinds expected across and down. Layouts 2 and 3 swap the sides: axes 0 and 4 in layout 3
    // with screen mode 1 first become 0 and 2, then show as 2 across and 0 down.
    const Case cases[] = {
        // Mode 0 shows the stored axes; a metal path stays one.
        {1, 0, 4, 2, 1, 4, 2},
        {2, 0, 4, 2, 1, 2, 4},
        // Any other mode shows a metal path as z.
        {1, 2, 4, 2, 1, 2, 2},
        {3, 1, 0, 4, 1, 2, 0},
        // A second y axis without encoded axes is plain in either mode.
        {0, 0, 6, 2, 0, 8, 2},
        {0, 2, 6, 2, 0, 8, 2},
        {2, 2, 0, 6, 0, 8, 0},
        {0, 2, 6, 2, 1, 6, 2},
        // Special layouts show nothing unless in mode 0.
        {5, 2, 4, 6, 0, 0, 0},
        {5, 0, 4, 6, 0, 4, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layoutMode << " screen mode " << c.screenAxisMode << " axes "
                                        << c.first << " " << c.second << " encoded " << c.encodedAxes);
        AxesView view(fileKey, scanKey, c.first, c.second, &journal);
        // The fields are written directly, without applyLayoutMode(), so the results depend on
        // these values alone and no layout is applied.
        view.geometry().layoutMode = c.layoutMode;
        view.geometry().screenAxisMode = c.screenAxisMode;
        view.dataMapping().encodedAxisCount = c.encodedAxes;
        EXPECT_EQ(view.horizontalScreenAxis().kind(), c.horizontal);
        EXPECT_EQ(view.verticalScreenAxis().kind(), c.vertical);
        EXPECT_EQ(view.firstSideIsPlain(), c.horizontal == 6 && c.encodedAxes == 0);
        // The unit of the second side follows the axis shown down the screen, so it changes when
        // the layout swaps the sides.
        EXPECT_EQ(view.secondSideUnit(), view.axisUnit(view.verticalScreenAxis()));
    }
}

TEST_F(HViewScreenAxesTest, ANewLayoutModeGivesTheCursorsTheirAxesAndTellsTheCallback)
{
    struct Case
    {
        const char *what;
        int from;
        int to;
        bool force;
        bool suppressed;
        bool cursorsUpdated;
        QList<int> codes;
    };
    // One change of layout mode makes two callbacks: the general change code first, then 5.
    const QList<int> modeChanged{HView::changed, 5};
    // The cursors get axes when the mode differs, when forced, or while updates are suppressed.
    // The callback is stricter: it needs a mode that differs and updates that are not suppressed,
    // so going from 0 to 3 while suppressed sets the cursors but reports nothing.
    const Case cases[] = {
        {"a new mode", 0, 2, false, false, true, modeChanged},
        {"the same mode", 2, 2, false, false, false, {}},
        {"the same mode, forced", 2, 2, true, false, true, {}},
        {"the same mode while suppressed", 2, 2, false, true, true, {}},
        {"a new mode while suppressed", 0, 3, false, true, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        AxesView view(fileKey, scanKey, 0, 2, &journal);
        // The starting mode is set behind the view's back, so that applyLayoutMode() has something
        // to compare with and the journal holds only the call under test.
        view.geometry().layoutMode = c.from;
        view.setUpdatesSuppressed(c.suppressed);
        QList<int> codes;
        view.setChangeCallback(&AxesCallbackRecorder::call, &codes);
        // An empty pair marks the cursors as untouched. If first() is still null afterwards, the
        // layout call left them alone.
        view.cursorManager().setCursorsAxes(AxisPair());
        view.applyLayoutMode(quint32(c.to), c.force);
        EXPECT_EQ(view.layoutMode(), c.to);
        // The layout hook runs in each case, also for an unchanged mode without force; only the
        // cursors and the callback are conditional.
        EXPECT_EQ(journal, QStringList{QStringLiteral("layoutScreenAxes %1 %2").arg(c.to).arg(c.force)});
        const AxisPair &axes = view.cursorManager().cursorsAxes();
        ASSERT_EQ(axes.first() != nullptr, c.cursorsUpdated);
        if (c.cursorsUpdated) {
            EXPECT_EQ(axes.first()->kind(), view.axisOfSide1().kind());
            EXPECT_EQ(axes.second()->kind(), view.axisOfSide2().kind());
            EXPECT_EQ(axes.option2(), view.isHorizontallyMirrored());
            EXPECT_EQ(axes.option3(), view.isVerticallyMirrored());
        }
        EXPECT_EQ(codes, c.codes);
    }

    // A new screen-axis mode is applied with force, then told.
    journal.clear();
    AxesView view(fileKey, scanKey, 4, 2, &journal);
    QList<int> codes;
    view.setChangeCallback(&AxesCallbackRecorder::call, &codes);
    view.setScreenAxisMode(2);
    EXPECT_EQ(view.screenAxisMode(), 2);
    EXPECT_EQ(journal, QStringList{QStringLiteral("layoutScreenAxes 0 1")});
    // There is no code 5 here, because the layout mode stays 0 and only the screen-axis mode
    // changed.
    EXPECT_EQ(codes, QList<int>{HView::changed});
    // The stored first axis is 4, which screen-axis mode 2 shows as 2. The cursors received the
    // converted kind, so the new mode was in place before the layout was applied.
    EXPECT_EQ(view.cursorManager().cursorsAxes().first()->kind(), 2);
}

TEST_F(HViewScreenAxesTest, TheSetUpReadsTheScanIntoTheMapping)
{
    struct Case
    {
        int kind;
        int rectified;
    };
    // Pairs the scan kinds with rectification values, with the full matrix kind appearing twice
    // because its samples, range and count come from other sources than those of the other kinds.
    const Case cases[] = {{0, 0}, {TfmScanKind, 1}, {FmcScanKind, 0}, {FmcScanKind, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " rectified " << c.rectified);
        setKind(c.kind);
        setValue(scan(), "intSettingC", c.rectified);
        journal.clear();
        AxesView view(fileKey, scanKey, 0, 2, &journal);
        // Orientation 2 differs from the layout mode 0 of a fresh view, so the set-up has a layout
        // change to apply and to report.
        setValue(view.viewParams()->options(), dataviewoptionkeys::orientation, 2);
        setValue(view.viewParams()->options(), dataviewoptionkeys::depthAmplitude, 1);
        // The changed counts make the set-up call this hook. Without one, an error would be logged
        // and the check after the loop would fail.
        view.setMappingHook(HView::LineBufferSizing::byFrames);
        QList<int> codes;
        view.setChangeCallback(&AxesCallbackRecorder::call, &codes);
        DataMapping &mapping = view.dataMapping();
        // Counts that the scan does not have, so that both change.
        mapping.sampleCount = 999;
        mapping.beamCount = 999;
        // The frame count enters the buffer size checked below: 100 samples with 3 frames would
        // give 2 * 100 * 3 = 600 words.
        mapping.frameCount = 3;
        view.setupDataMapping();

        // Taken only after the set-up, which has to manage its own locking. Being declared after
        // the view, it is released before the view is destroyed.
        ParamLocker locker;
        SourceScan source(*scan());
        EXPECT_EQ(mapping.sourceKind, c.kind);
        EXPECT_EQ(view.scanFlag(), scan()->scanParameters()->isFlaggedBeamSecondaryTfmOrOmegaScan());
        // A full matrix capture's samples span the depth window of its TFM
        // settings.
        const bool fmc = c.kind == FmcScanKind;
        EXPECT_FLOAT_EQ(mapping.sampleStart, float(fmc ? scan()->scanStart() : source.startValue()));
        EXPECT_FLOAT_EQ(mapping.sampleEnd, float(fmc ? scan()->scanStart() + scan()->scanExtent() : source.stopPath()));
        // Both counts stay at least 1: the conversions divide by them. A
        // full matrix capture's beams are the runs of its grid's depth
        // points that its fixed layout places.
        const int samples = fmc ? dynamic_cast<FmcScanParams &>(*scan()->scanParameters()).tfmComputedCountSecond()
                                : source.sampleCount();
        EXPECT_EQ(mapping.sampleCount, quint32(std::max(samples, 1)));
        EXPECT_EQ(mapping.beamCount, quint32(std::max(scan()->beamCount(), 1)));
        // Both indices are inclusive and thus one below their count; the smallest count, 1, gives
        // index 0.
        EXPECT_EQ(view.geometry().lastIndex, int(mapping.sampleCount) - 1);
        EXPECT_EQ(view.geometry().endIndex, int(mapping.beamCount) - 1);
        // The same beam records are kept twice, scaled in beamAngles and unscaled in
        // beamAngleValues.
        EXPECT_EQ(mapping.beamAngles, HView::scaledValues(HView::beamRecordValues(scan())));
        EXPECT_EQ(mapping.beamAngleValues, HView::beamRecordValues(scan()));
        EXPECT_EQ(mapping.rectified, c.rectified);
        // The value range starts below zero only for signed rectification; the upper end does not
        // depend on the rectification.
        EXPECT_EQ(view.geometry().valueLow, c.rectified != SignedRectification ? 0 : HView::signedLowestLevel);
        EXPECT_EQ(view.geometry().valueHigh, HView::mappingHighestLevel);
        EXPECT_EQ(mapping.levelFullScale, HView::mappingFullScale);
        // The view node's options reach the geometry.
        EXPECT_EQ(view.layoutMode(), 2);
        EXPECT_TRUE(view.geometry().absoluteScale);
        EXPECT_TRUE(view.isLayoutPending());
        // A sizing by samples is due once the sample count changed.
        EXPECT_EQ(view.lineBufferWords(), int(2 * mapping.sampleCount * mapping.frameCount));
        // The scan read, the new layout, the line step, the screen-axis
        // mode, the end.
        EXPECT_EQ(codes,
                  (QList<int>{HView::changed, HView::changed, 5, HView::changed, HView::changed, HView::changed}));
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(HViewScreenAxesTest, TheSetUpTakesTheViewNodesDisplayOptions)
{
    namespace keys = dataviewoptionkeys;
    struct Case
    {
        bool smooth;
        int scrolling;        // display option A
        int encodedScrolling; // display option B
        int resolution;       // the line step
        int depthPath;        // the screen-axis mode
        double lineStep;
        int resizes;
    };
    // The last column counts the display options that differ from 0: the first row changes
    // neither, the second only A, the third both A and B, giving 0, 1 and 2 resizes. Resolutions 1
    // and 2 both select the fine line step.
    const Case cases[] = {
        {false, 0, 0, 0, 0, DataViewOptions::defaultLineStep, 0},
        {true, 1, 0, 1, 1, DataViewOptions::fineLineStep, 1},
        {false, 1, 1, 2, 0, DataViewOptions::fineLineStep, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "smooth " << c.smooth << " scrolling " << c.scrolling << " "
                                        << c.encodedScrolling << " resolution " << c.resolution << " depth path "
                                        << c.depthPath);
        journal.clear();
        AxesView view(fileKey, scanKey, 4, 2, &journal);
        DataViewOptions *options = view.viewParams()->options();
        setValue(options, keys::smoothCurves, c.smooth);
        setValue(options, keys::scrollingMode, c.scrolling);
        setValue(options, keys::encodedScrollingMode, c.encodedScrolling);
        setValue(options, keys::extractionResolution, c.resolution);
        setValue(options, keys::depthPath, c.depthPath);
        view.setMappingHook(HView::LineBufferSizing::byFrames);
        // Starts from the opposite of the option, so the check below passes only if the set-up
        // really wrote the field.
        view.geometry().smoothCurves = !c.smooth;
        view.setupDataMapping();
        EXPECT_EQ(view.geometry().smoothCurves, c.smooth);
        EXPECT_EQ(view.displayOptionA(), c.scrolling);
        EXPECT_EQ(view.isDefaultScale(), c.encodedScrolling == 0);
        EXPECT_EQ(view.geometry().lineStep, c.lineStep);
        EXPECT_EQ(view.screenAxisMode(), c.depthPath);
        // A display option that changed applies the size again.
        EXPECT_EQ(journal.count(QStringLiteral("resize")), c.resizes);
        // Depth path 1 shows the stored metal path as z.
        EXPECT_EQ(view.horizontalScreenAxis().kind(), c.depthPath == 1 ? 2 : 4);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(HViewScreenAxesTest, TheCursorsMeasureAlongTheMetalPathThatTheScreenShowsAsDepth)
{
    struct Case
    {
        int screenAxisMode;
        bool followPath;
        int first;
        int second;
        int cursorFirst;
        int cursorSecond;
    };
    // The metal path replaces z only in screen mode 1 with the option on, and for one side at
    // most. With z on both sides, axes 2 and 2 become 2 and 4, as side 2 is looked at first. With
    // 4 stored on side 1, the cursors get 4 there although the screen shows 2.
    const Case cases[] = {
        // Side 2 first, then side 1; the screen keeps showing z.
        {1, true, 6, 2, 6, 4},  {1, true, 4, 6, 4, 6}, {1, true, 2, 2, 2, 4},
        {1, false, 6, 2, 6, 2}, {2, true, 6, 2, 6, 2}, {0, true, 6, 2, 6, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "screen mode " << c.screenAxisMode << " follow " << c.followPath << " axes "
                                        << c.first << " " << c.second);
        AxesView view(fileKey, scanKey, c.first, c.second, &journal);
        // With one encoded axis, kind 6 stays 6 on the screen; with none it would become 8 and the
        // expected kinds would not match.
        view.dataMapping().encodedAxisCount = 1;
        view.geometry().screenAxisMode = c.screenAxisMode;
        setValue(view.viewParams()->options(), dataviewoptionkeys::cursorsFollowPath, c.followPath);
        const int screenFirst = view.axisOfSide1().kind();
        const int screenSecond = view.axisOfSide2().kind();
        // A fresh view is already in layout mode 0, so without force the cursors would not be
        // given their axes.
        view.applyLayoutMode(0, true);
        const AxisPair &axes = view.cursorManager().cursorsAxes();
        ASSERT_NE(axes.first(), nullptr);
        EXPECT_EQ(axes.first()->kind(), c.cursorFirst);
        EXPECT_EQ(axes.second()->kind(), c.cursorSecond);
        EXPECT_EQ(view.axisOfSide1().kind(), screenFirst);
        EXPECT_EQ(view.axisOfSide2().kind(), screenSecond);
    }
}

TEST_F(HViewScreenAxesTest, WithoutItsViewNodeTheSetUpReadsTheScanAndALayoutIsRefused)
{
    // Held by pointer so that the view can be destroyed in the middle of the test and the error
    // from its destruction checked afterwards.
    auto view = std::make_unique<AxesView>(fileKey, scanKey, 0, 2, &journal);
    view->setMappingHook(HView::LineBufferSizing::byFrames);
    {
        ParamLocker locker;
        ViewList *views = file->liveDataSource()->views();
        views->remove(views->child(view->viewKey()));
    }
    // The view's own layer no longer finds the view it reads.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("names no view that shows one")));
    view->dataMapping().sampleCount = 999;
    QList<int> codes;
    view->setChangeCallback(&AxesCallbackRecorder::call, &codes);
    view->setupDataMapping();
    EXPECT_EQ(takeLoggedErrors(), QStringList());
    // The scan part of the set-up still ran: it replaced the impossible count set above.
    EXPECT_NE(view->dataMapping().sampleCount, 999u);
    EXPECT_TRUE(view->isLayoutPending());
    EXPECT_EQ(codes, QList<int>{HView::changed}) << "only the scan was read";
    EXPECT_EQ(view->lockDepth(), 0);
    // The cursors' axes in screen-axis mode 1 depend on the view node.
    view->geometry().screenAxisMode = 1;
    // Whether the cursors follow the path is an option of the view node, which is gone, so the
    // layout call throws to its caller. The set-up above ended without an exception.
    EXPECT_THROW(view->applyLayoutMode(1, true), hmi::param::ParamException);
    // The view goes without its structure, which it reports.
    view.reset();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("stays in file")));
}

TEST_F(HViewScreenAxesTest, AFullMatrixCaptureOfAnotherStructureEndsTheSetUp)
{
    QString misfitKey;
    {
        ParamLocker locker;
        // The scan claims the full matrix kind while being a MisfitScan, so its kind and its
        // structure disagree. Only the key is kept for the view.
        misfitKey = (new MisfitScan(file->configRoot()->scans(), QStringLiteral("misfit"), FmcScanKind))->objectName();
    }
    AxesView view(fileKey, misfitKey, 0, 2, &journal);
    // A value other than the initial 0, so that a layout mode still at 0 afterwards proves the
    // set-up stopped before the options.
    setValue(view.viewParams()->options(), dataviewoptionkeys::orientation, 2);
    view.setMappingHook(HView::LineBufferSizing::byFrames);
    view.setupDataMapping();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("is not set up")));
    EXPECT_EQ(view.layoutMode(), 0) << "the view node's options are not applied";
    EXPECT_EQ(view.lockDepth(), 0);
}

TEST_F(HViewScreenAxesTest, TheSetUpCallsTheHookOnlyWhenItsCountChanged)
{
    // With kind 0 the counts come straight from SourceScan, as computed below; a full matrix
    // capture takes its sample count from its own settings.
    setKind(0);
    struct Case
    {
        const char *what;
        bool bySamples; // else a sizing by beams only
        quint32 samples;
        quint32 beams;
        bool due;
    };
    int samples = 0;
    int beams = 0;
    {
        ParamLocker locker;
        SourceScan source(*scan());
        // Raised to at least 1 as the set-up does, so the "nothing changed" row matches the
        // mapping exactly and the 0 in the other rows always counts as a change.
        samples = std::max(source.sampleCount(), 1);
        beams = std::max(source.beamCount(), 1);
    }
    const Case cases[] = {
        {"samples changed, sized by samples", true, 0, quint32(beams), true},
        {"samples changed, sized by beams", false, 0, quint32(beams), false},
        {"beams changed, sized by beams", false, quint32(samples), 0, true},
        {"nothing changed", true, quint32(samples), quint32(beams), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        AxesView view(fileKey, scanKey, 0, 2, &journal);
        view.setMappingHook(c.bySamples ? HView::LineBufferSizing::paletteByFrames
                                        : HView::LineBufferSizing::beamByFrame);
        view.dataMapping().sampleCount = c.samples;
        view.dataMapping().beamCount = c.beams;
        view.dataMapping().frameCount = 3;
        view.setupDataMapping();
        // A fresh view has no line buffer, so a nonzero size means the sizing ran. The 3 frames
        // set above keep a sizing that did run from giving 0.
        EXPECT_EQ(view.lineBufferWords() != 0, c.due);
    }
    // An unset hook is a fault of the view type: logged, nothing called.
    AxesView unset(fileKey, scanKey, 0, 2, &journal);
    unset.callMappingHook();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no operation for a changed mapping")));
    // An operation of the view type runs as the hook.
    journal.clear();
    // The cast turns a pointer to an AxesView member into one for HView. The language allows this,
    // but the result may be called only on an object that really is an AxesView, as here.
    unset.setMappingHook(static_cast<HView::MappingOperation>(&AxesView::noteHook));
    unset.callMappingHook();
    EXPECT_EQ(journal, QStringList{QStringLiteral("hook")});
}

TEST_F(HViewScreenAxesTest, TheSetUpFillsTheCanvasInTheThemeColour)
{
    // Indexed by the theme value: 0 expects opaque black, 1 opaque white.
    const QRgb fills[] = {0xFF000000, 0xFFFFFFFF};
    for (int theme = 0; theme < 2; ++theme) {
        SCOPED_TRACE(theme);
        {
            ParamLocker locker;
            static_cast<PreferencesBase *>(root()->child(QStringLiteral("prefs")))
                ->uiPalette()
                ->setValue(TwoWayChoiceQ(theme));
        }
        AxesView view(fileKey, scanKey, 0, 2, &journal);
        view.setMappingHook(HView::LineBufferSizing::byFrames);
        // The canvas must be in place before the set-up, which fills the one it finds in the
        // geometry.
        view.geometry().canvas = new DrawingCanvas(&view, 4, 4);
        view.setupDataMapping();
        EXPECT_EQ(view.geometry().canvas->colorRef(), fills[theme]);
    }
}

TEST_F(HViewScreenAxesTest, AFailedSetUpLeavesBothLocksFree)
{
    AxesView view(fileKey, scanKey, 0, 2, &journal);
    // Asks for a layout other than the initial one, so the set-up has a change to carry out when
    // side 2 fails.
    setValue(view.viewParams()->options(), dataviewoptionkeys::orientation, 2);
    view.setMappingHook(HView::LineBufferSizing::byFrames);
    view.throwOnSide2 = true;
    // The exception does not reach the test: the set-up catches it and logs its text.
    view.setupDataMapping();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("is not set up: no side 2")));
    EXPECT_EQ(view.lockDepth(), 0);
    // Another thread takes the view lock and the parameter lock at once.
    std::future<bool> other = std::async(std::launch::async, [&view]() {
        HViewLock viewLock(&view);
        ParamLocker locker;
        return true;
    });
    // Waits with a limit before get(), which by itself would block for as long as a lock stayed
    // taken.
    ASSERT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(other.get());
}

TEST_F(HViewScreenAxesTest, TheRulerTransformMapsTheSpanOntoTheSideRange)
{
    AxesView view(fileKey, scanKey, 0, 2, &journal);
    view.dataMapping().sampleStart = 2.0f;
    view.dataMapping().sampleEnd = 12.0f;
    view.dataMapping().scanAxisStart = -5.0;
    view.dataMapping().scanAxisEnd = 5.0;
    struct Case
    {
        int side;
        double start;
        double end;
    };
    // Side 1 takes the sample range and side 2 the scan axis range; side 0 is treated like side 2.
    const Case cases[] = {{1, 2.0, 12.0}, {2, -5.0, 5.0}, {0, -5.0, 5.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side);
        ValueTransform transform;
        view.setupAxisTransform(transform, c.side);
        EXPECT_EQ(transform.kind(), ValueTransform::Linear);
        EXPECT_DOUBLE_EQ(transform.forward(0.0), c.start);
        EXPECT_DOUBLE_EQ(transform.forward(HView::axisTransformSpan), c.end);
        // Checking the middle as well as both ends shows that the mapping is linear: 2 to 12 gives
        // 7 there, and -5 to 5 gives 0.
        EXPECT_DOUBLE_EQ(transform.forward(HView::axisTransformSpan / 2), (c.start + c.end) / 2);
    }
}

TEST_F(HViewScreenAxesTest, TheDepthViewsMapTheirZAxisThroughTheScanGeometry)
{
    QString tofdKey;
    {
        ParamLocker locker;
        tofdKey = file->configRoot()->scans()->append(SettingsGroupAlpha::typeName())->objectName();
    }
    ValueTransform depth;
    depth.setFromScanGeometry(fileKey, tofdKey, 0);
    // Makes sure the reference transform is of the scan geometry kind, since comparing with
    // anything else would prove nothing about the rows below.
    ASSERT_TRUE(depth.isScanGeometry());
    struct Case
    {
        int viewType;
        int layoutMode;
        int side;
        bool scanGeometry;
    };
    // The view shows the scan axis and z: z is side 2 across, side 1 down.
    const Case cases[] = {
        {20, 0, 2, true},
        {20, 0, 1, false},
        {16, 0, 2, true},
        {24, 2, 1, true},
        {24, 2, 2, false},
        {21, 0, 2, false},
        {TestView::testViewType, 0, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.viewType << " layout " << c.layoutMode << " side " << c.side);
        AxesView view(fileKey, tofdKey, 6, 2, &journal, c.viewType);
        view.dataMapping().encodedAxisCount = 1;
        view.geometry().layoutMode = c.layoutMode;
        view.dataMapping().sampleStart = 2.0f;
        view.dataMapping().sampleEnd = 12.0f;
        view.dataMapping().scanAxisStart = -5.0;
        view.dataMapping().scanAxisEnd = 5.0;
        ValueTransform transform;
        view.setupAxisTransform(transform, c.side);
        if (c.scanGeometry) {
            // Compares with the transform built directly from the same file and scan keys, so the
            // right scan is checked and not just the kind of transform.
            EXPECT_TRUE(transform == depth);
        } else {
            EXPECT_EQ(transform.kind(), ValueTransform::Linear);
        }
    }
}
