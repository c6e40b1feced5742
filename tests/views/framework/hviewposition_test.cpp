// A real view's current position: when moving it clears the picture, what
// the change callback hears, following the data source, and the hand-off of
// renderings and ruler ticks.
#include "dimensionedview.h"

#include "../cursors/testcursor.h"

#include "views/framework/gridoptions.h"

#include "document/frames/sampleblock.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramref.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QImage>

#include <memory>
#include <mutex>

using hmi::param::ParamLocker;

namespace hviewpositiontest {

// Entries for a view's list of kinds, which gives the dimensions it shows.
constexpr int xKind = 0;
constexpr int secondYKind = 6;
constexpr int secondXKind = 7;
constexpr double indexStep = 1.0;

// Recording what the base hands to it.
class PositionedView : public DimensionedView
{
public:
    using DimensionedView::DimensionedView;

    int layouts = 0;
    int updates = 0;
    // In the order of arrival, so that a test can tell the rendering of a first call from that of
    // a second.
    QList<RenderInput> requests;

protected:
    // The three overrides only count or record and draw nothing, so a change of the picture comes
    // from the base class.
    void afterLayout() override { ++layouts; }
    void updateView() override { ++updates; }
    void renderRequest(const RenderInput &request) override { requests.append(request); }
};

// The tests make their views themselves, because some have to set the file's acquisition flag
// before the view is built.
class HViewPositionTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        OpenFileTest::SetUp();
        ParamLocker locker;
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        file->configRoot()->encoders()->indexAxis()->step()->setValue(indexStep);
    }

    // Each view gets the address of the one code list, so the codes of successive views add up
    // until a test clears it. The list belongs to the fixture and outlives the views, which are
    // local to the test bodies.
    std::unique_ptr<PositionedView> makeView(int viewType)
    {
        return std::make_unique<PositionedView>(fileKey, scanKey, viewType, &codes);
    }

    QString scanKey;
    QList<int> codes;
};

// The picture goes only when the move reaches a new step and the view depends on the index
// position: by a second x without a second y, or by the scrolling type with its derived scale.
TEST_F(HViewPositionTest, AConfigurationFileClearsThePictureOnlyOnANewIndexStep)
{
    struct Case
    {
        const char *what;
        int viewType;
        // For the scrolling type 0 derives the scale and 1 has it set; with a set scale the
        // picture stays, even on a new step.
        int displayOptionB;
        QList<int> kinds;
        double from;
        double to;
        bool clears;
    };
    const Case cases[] = {
        {"second x, next step", TestView::testViewType, 0, {xKind, secondXKind}, 0.2, 1.2, true},
        {"second x, same step", TestView::testViewType, 0, {secondXKind}, 0.2, 0.4, false},
        {"second x and second y", TestView::testViewType, 0, {secondXKind, secondYKind}, 0.2, 1.2, false},
        {"no dimensions", TestView::testViewType, 0, {}, 0.2, 1.2, false},
        {"scrolling type, derived scale", HView::indexScrollingViewType, 0, {}, 0.2, 1.2, true},
        {"scrolling type, derived scale, both axes",
         HView::indexScrollingViewType,
         0,
         {secondXKind, secondYKind},
         0.2,
         1.2,
         true},
        {"scrolling type, set scale", HView::indexScrollingViewType, 1, {secondXKind}, 0.2, 1.2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<PositionedView> view = makeView(c.viewType);
        // The rule under test is the one for a file without acquisition data.
        ASSERT_FALSE(view->hasAcquisitionData());
        view->kinds = c.kinds;
        view->geometry().displayOptionB = c.displayOptionB;
        // Written directly, so that the start of the move neither clears anything nor reaches the
        // callback.
        view->dataMapping().indexAxisPosition = c.from;
        // Three entries that have to vanish together with the picture, or stay with it.
        view->geometry().palette.buffer = QVector<QRgb>(3, DimensionedView::drawn);
        // Drops the two codes of the case before, which went into the same list.
        codes.clear();
        view->setPosition(c.to, 2.5, -1.5);
        EXPECT_EQ(view->pixel(), c.clears ? DimensionedView::cleared : DimensionedView::drawn);
        EXPECT_EQ(view->geometry().palette.buffer.isEmpty(), c.clears);
        EXPECT_EQ(view->layouts, c.clears ? 1 : 0);
        // The position is taken whether or not the picture was cleared, and the callback hears the
        // same two codes in both cases.
        EXPECT_EQ(view->dataMapping().indexAxisPosition, c.to);
        EXPECT_EQ(view->dataMapping().scanAxisPosition, 2.5);
        EXPECT_EQ(view->dataMapping().thirdPosition, -1.5);
        EXPECT_EQ(codes, (QList<int>{HView::repaintNeeded, HView::changed}));
    }
}

TEST_F(HViewPositionTest, ADataFileKeepsItsPictureOnANewIndexStep)
{
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    std::unique_ptr<PositionedView> view = makeView(TestView::testViewType);
    ASSERT_TRUE(view->hasAcquisitionData());
    // The kind that clears the picture of a configuration file on a new step; the move below goes
    // three steps on.
    view->kinds = {secondXKind};
    view->dataMapping().indexAxisPosition = 0.2;
    view->setPosition(3.2, 0.0, 0.0);
    EXPECT_EQ(view->pixel(), DimensionedView::drawn);
    EXPECT_EQ(view->layouts, 0);
    EXPECT_EQ(view->dataMapping().indexAxisPosition, 3.2);
}

TEST_F(HViewPositionTest, ADataFileFollowsTheFirstPointOfItsDataSource)
{
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    std::unique_ptr<PositionedView> view = makeView(TestView::testViewType);
    CursorPointRecord place;
    {
        ParamLocker locker;
        CursorMeasurements *point = static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
        point->setPosition(2.0, 3.0);
        // The expected place is read back from the point, so the test compares with what the
        // source holds and not with the numbers handed to it.
        place = point->record();
    }
    // A start that differs from the point in both axes, as the assertions below make sure, so that
    // the later equalities prove a move. The third position has no counterpart in the point and is
    // expected to go back to 0.
    view->dataMapping().indexAxisPosition = -7.0;
    view->dataMapping().scanAxisPosition = -8.0;
    view->dataMapping().thirdPosition = 5.0;
    ASSERT_NE(place.indexPosition, -7.0);
    ASSERT_NE(place.scanPosition, -8.0);
    view->followDataSourcePosition();
    EXPECT_EQ(view->dataMapping().indexAxisPosition, place.indexPosition);
    EXPECT_EQ(view->dataMapping().scanAxisPosition, place.scanPosition);
    EXPECT_EQ(view->dataMapping().thirdPosition, 0.0);
    // The first two codes are those of a move; the last is the repaint that ends the following.
    EXPECT_EQ(codes, (QList<int>{HView::repaintNeeded, HView::changed, HView::repaintNeeded}));
}

TEST_F(HViewPositionTest, ADataSourceThatCannotBeReadEndsTheFollowingWithoutARepaint)
{
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    std::unique_ptr<PositionedView> view = makeView(TestView::testViewType);
    {
        ParamLocker locker;
        // Points the master cursor at a name that no layer bears, so the data source cannot be
        // found.
        view->viewParams()->masterCursor()->setTargetName(QStringLiteral("no such layer"));
    }
    view->dataMapping().indexAxisPosition = 4.0;
    view->followDataSourcePosition();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("did not follow its data source")));
    EXPECT_EQ(view->dataMapping().indexAxisPosition, 4.0);
    // Not even the closing repaint is sent, unlike for a configuration file, which has nothing to
    // follow and still asks for one.
    EXPECT_TRUE(codes.isEmpty());
    // Ends the view inside the test, so that the errors of its end can be taken here.
    view.reset();
    EXPECT_TRUE(tookLoggedErrorsOf({QStringLiteral("reads no scan"), QStringLiteral("stays in file")}));
}

TEST_F(HViewPositionTest, AConfigurationFileFollowsNoDataSourceButAsksForARepaint)
{
    std::unique_ptr<PositionedView> view = makeView(TestView::testViewType);
    view->dataMapping().indexAxisPosition = 4.0;
    view->followDataSourcePosition();
    EXPECT_EQ(view->dataMapping().indexAxisPosition, 4.0);
    EXPECT_EQ(codes, QList<int>{HView::repaintNeeded});
}

TEST_F(HViewPositionTest, RulerTicksBecomeGridPositionsAndUpdateOnlyADrawnGrid)
{
    std::unique_ptr<PositionedView> view = makeView(TestView::testViewType);
    // The view owns its grid record: it is lent out for the cases and given
    // back before the view goes.
    GridOptions *const own = view->geometry().gridOptions;
    GridOptions options;
    struct Case
    {
        const char *what;
        GridOptions *options;
        bool crosses;
        bool suppressed;
        bool updates;
    };
    // The tick positions are stored in all four cases; only the update depends on a drawn grid and
    // on updates not being suppressed.
    const Case cases[] = {
        {"no grid options", nullptr, false, false, false},
        {"no grid drawn", &options, false, false, false},
        {"crosses drawn", &options, true, false, true},
        {"updates suppressed", &options, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        options.crosses = c.crosses;
        view->geometry().gridOptions = c.options;
        view->setUpdatesSuppressed(c.suppressed);
        // Zeroed after the suppression is set, so that the two calls below alone are counted: one
        // update each, 2 in all.
        view->updates = 0;
        view->setRulerTicks(true, {1, 5});
        view->setRulerTicks(false, {2});
        EXPECT_EQ(view->geometry().gridXPositions, (QList<int>{1, 5}));
        EXPECT_EQ(view->geometry().gridYPositions, QList<int>{2});
        EXPECT_EQ(view->updates, c.updates ? 2 : 0);
    }
    // The lent record is declared after the view and so is destroyed before it; without this line
    // the view would end with a pointer to a dead record.
    view->geometry().gridOptions = own;
}

TEST_F(HViewPositionTest, ARenderListReachesTheViewTypeAsOneRendering)
{
    std::unique_ptr<PositionedView> view = makeView(TestView::testViewType);
    // The empty block stays in the list, which keeps 3 entries, but adds nothing to the counts: 2
    // frames, and 3 + 2 = 5 samples.
    const QList<SampleBlock> frames{SampleBlock::owning(3, 7, 0, 0), SampleBlock(), SampleBlock::owning(2, 1, 1, 0)};
    view->applyRenderList(frames);
    // An empty list is not dropped: it arrives as a rendering of its own, of the kind Reset.
    view->applyRenderList({});
    ASSERT_EQ(view->requests.size(), 2);
    const RenderInput &first = view->requests.first();
    EXPECT_EQ(first.kind, RenderInput::FrameList);
    EXPECT_EQ(first.frames.size(), 3);
    EXPECT_EQ(first.frameCount, 2);
    EXPECT_EQ(first.sampleCount, 5);
    EXPECT_EQ(first.generation, 0);
    EXPECT_EQ(view->requests.last().kind, RenderInput::Reset);
}

using RenderListCursorTest = CursorTest;

TEST_F(RenderListCursorTest, ARenderListReachesEveryCursorInOrderOnTheGuiThread)
{
    addCursors({selectableKind, unselectableKind, selectableKind});
    // The refreshes that adding queued.
    QCoreApplication::processEvents();
    // Cleared only after the queued refreshes have run, which would otherwise stand before the
    // entries expected below.
    journal.clear();
    view->applyRenderList({SampleBlock::owning(2, 5, 0, 0)});
    EXPECT_TRUE(journal.isEmpty()) << "the cursors read it from the event loop";
    // Delivers what the call above queued; until then the journal has to stay empty.
    QCoreApplication::processEvents();
    QStringList expected;
    // Builds the expected journal in the manager's order of cursors. The cursor that cannot be
    // selected is included, and each cursor has to receive the list once, with the block's 2
    // samples.
    for (int i = 0; i < manager().count(); ++i) {
        expected << QStringLiteral("event %1 %2 ").arg(TestView::firstKind).arg(TestView::lastKind) + cursorAt(i)->id();
        ASSERT_EQ(cursorAt(i)->receivedBlocks.size(), 1);
        EXPECT_EQ(cursorAt(i)->receivedBlocks.first().count(), 2u);
    }
    EXPECT_EQ(journal, expected);
}

} // namespace hviewpositiontest
