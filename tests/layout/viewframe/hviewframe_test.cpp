// The view frame around a loaded test view: what it holds before and after
// loading and what its destruction frees, its size bounds, the display
// switches between the frame and the view's options, the view's change
// codes, the focus relay and the border.
#include "viewframefixture.h"

#include "views/cursors/testcursor.h"

#include "layout/items/itempalette.h"
#include "layout/viewframe/framenumbers.h"

#include "views/framework/gridoptions.h"
#include "views/framework/optionapplicability.h"
#include "views/rulers/ruler.h"

#include "config/layers/layerproperties.h"
#include "config/preferences.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/values/boolleaf.h"

#include <QImage>
#include <QSignalSpy>

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;
using namespace optionapplicability;

namespace {

// Tests a view frame around a recording view, from creation to deletion. The helpers below reduce
// the display switches to bit masks, so one integer comparison covers the option values, the shown
// marks or the grid the view draws. A key's position in this array is its bit in shownBits(), so
// the order has to match the switch constants those bits are compared with. Many tests act on the
// frame, let the event loop run and then compare what reached the view, because the frame posts
// its notifications instead of handling them at once.
const char *const kSwitchKeys[] = {keys::rulerFlagA, keys::rulerFlagB, keys::rulerFlagC, keys::rulerFlagD,
                                   keys::gridFlagA,  keys::gridFlagB,  keys::gridFlagC,  keys::circularRuler};

bool isShown(const HViewFrame &frame, const char *key)
{
    ParamLocker locker;
    // The cast is to a reference, so an option of another type throws std::bad_cast and fails the
    // test instead of being read as a null pointer.
    return dynamic_cast<hmi::param::ShownOption &>(*ViewFrameTest::option(frame, key)).firstOptionFlag();
}

// The option values as switch bits, and the shown marks in the same bits.
int optionBits(const HViewFrame &frame)
{
    // Reads the stored view parameters, not frame.displayOptions(), so a test can hold the two
    // against each other.
    return displaySwitchesOf(frame.viewParams());
}
int shownBits(const HViewFrame &frame)
{
    // Shown marks on the keys at positions 0 and 6, for example, give 1 | 64 = 65.
    int bits = 0;
    for (int i = 0; i < 8; ++i) {
        if (isShown(frame, kSwitchKeys[i]))
            bits |= 1 << i;
    }
    return bits;
}
int gridBits(const HView &view)
{
    // The cast only serves to reach geometry() from a const view; the grid options are read, not
    // changed.
    const GridOptions &grid = *const_cast<HView &>(view).geometry().gridOptions;
    return (grid.verticalLines ? VerticalGridSwitch : 0) | (grid.horizontalLines ? HorizontalGridSwitch : 0)
        | (grid.crosses ? GridDotsSwitch : 0);
}

TEST_F(ViewFrameTest, aFrameFreesItsNumberAndTheWidgetForgetsTheViewBeforeItIsDeleted)
{
    // The counter belongs to the class and not to one view, so only its difference from this
    // starting value is meaningful.
    const int deletionsBefore = RecordingView::deletions();
    {
        HViewFrame unloaded;
        EXPECT_EQ(unloaded.itemType(), QStringLiteral("HViewFrame"));
        EXPECT_EQ(unloaded.view(), nullptr);
        EXPECT_EQ(unloaded.viewWidget()->frame(), &unloaded);
        EXPECT_EQ(unloaded.frameNumber(), FrameNumbers::none);
        EXPECT_EQ(unloaded.itemNumber(), 1);
        // Declared after the frame, so the lock is given up before the frame's destructor runs at
        // the end of the block.
        ParamLocker locker;
        EXPECT_FALSE(unloaded.optionsPending()->value());
    }
    EXPECT_FALSE(FrameNumbers::isTaken(0)) << "a frame that never loaded frees nothing";

    // Stands for a number in use elsewhere. The frame destroyed in the next block never loaded, so
    // it has no number to give back and must leave this one taken.
    const int held = FrameNumbers::take();
    {
        HViewFrame unloaded;
    }
    EXPECT_TRUE(FrameNumbers::isTaken(held)) << "the unloaded frame left the number of another alone";
    // Given back before the loaded frame below is made, which is expected to get number 0.
    FrameNumbers::release(held);
    EXPECT_EQ(RecordingView::deletions(), deletionsBefore);

    // Preset to true, so the false expected after the block has to come from the deletion of the
    // view: by then the widget no longer held it.
    RecordingView::widgetHeldViewAtDeletion() = true;
    {
        // The block's end destroys the frame, and the checks after it compare the number, the
        // deletions and the view count with the state inside.
        std::unique_ptr<HViewFrame> frame = loadedFrame();
        ASSERT_NE(recordingView(*frame), nullptr);
        EXPECT_EQ(frame->frameNumber(), 0);
        EXPECT_EQ(frame->itemNumber(), 1);
        EXPECT_TRUE(FrameNumbers::isTaken(0));
        EXPECT_EQ(frame->viewWidget()->view(), frame->view());
        EXPECT_EQ(viewCount(), 1);
    }
    EXPECT_FALSE(FrameNumbers::isTaken(0));
    EXPECT_EQ(RecordingView::deletions(), deletionsBefore + 1);
    EXPECT_FALSE(RecordingView::widgetHeldViewAtDeletion());
    EXPECT_EQ(viewCount(), 0) << "the view's structure went with it";
}

TEST_F(ViewFrameTest, relayoutRefusesSizesBelowTwoByTwo)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    // One side below 2 is enough for a refusal, and 2 x 2 is the smallest size accepted.
    const struct
    {
        int width;
        int height;
        bool done;
    } rows[] = {{1, 500, false}, {500, 1, false}, {0, 0, false}, {-3, 40, false}, {2, 2, true}, {640, 480, true}};
    for (const auto &row : rows) {
        EXPECT_EQ(frame->relayout(row.width, row.height), row.done) << row.width << "x" << row.height;
        // Checked after refusals as well as after completed layouts, so no way out of relayout()
        // may leave the widget's updates switched off.
        EXPECT_TRUE(frame->updatesEnabled());
    }
}

TEST_F(ViewFrameTest, displaySwitchesReachTheViewAndItsOptionsWithTheirShownMarks)
{
    // Without a view there is nothing to switch: the call is logged as an error and the switches
    // still read 0.
    HViewFrame unloaded;
    unloaded.setDisplayOptions(0xFF);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has loaded no view")));
    EXPECT_EQ(unloaded.displayOptions(), 0);

    constexpr int kMikeViewType = 16;
    // The same creator serves a second type id, so the last row differs from the others by its id
    // and not by the class of its view. The type has to be registered before a record of it is
    // loaded.
    ViewTypeRegistry::registerCreator(kMikeViewType, &makeRecordingView);
    const int rulers = TopRulerSwitch | BottomRulerSwitch | LeftRulerSwitch | RightRulerSwitch;
    const int grids = VerticalGridSwitch | HorizontalGridSwitch | GridDotsSwitch;
    // The shown marks follow the view type and not the switch values: the first row turns
    // everything off and still expects the ruler and grid options to be marked, while the last
    // turns two grid switches on and expects no grid mark.
    const struct
    {
        int viewType;
        int bits;
        int shown;
    } rows[] = {
        {TestView::testViewType, 0, rulers | grids},
        {TestView::testViewType, TopRulerSwitch | GridDotsSwitch | CircularRulerSwitch, rulers | grids},
        {TestView::testViewType, 0xFF, rulers | grids},
        {kMikeViewType, LeftRulerSwitch | VerticalGridSwitch | HorizontalGridSwitch, rulers},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.viewType << " bits " << row.bits);
        std::unique_ptr<HViewFrame> frame = loadedFrame(record(row.viewType));
        RecordingView &view = *recordingView(*frame);
        const int updates = view.updates;
        frame->setDisplayOptions(row.bits);
        EXPECT_EQ(frame->displayOptions(), row.bits);
        // Only the grid part of the mask reaches the grid options. For the second row that is
        // GridDotsSwitch alone, as the ruler bits are masked out.
        EXPECT_EQ(gridBits(view), row.bits & grids);
        EXPECT_EQ(optionBits(*frame), row.bits);
        // The circular ruler's mark is the scene views' own.
        EXPECT_EQ(shownBits(*frame) & ~CircularRulerSwitch, row.shown);
        // One call updates the view once, however many switches it carries.
        EXPECT_EQ(view.updates, updates + 1);
    }
}

TEST_F(ViewFrameTest, changedSwitchOptionsAreTakenOverOnceFromTheEventLoop)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    RecordingView &view = *recordingView(*frame);
    // Delivers whatever loading has posted, so the comparison sees the settled state.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->displayOptions(), optionBits(*frame));

    // The steps build on each other, so bits is the whole expected mask and not the change. The
    // last step takes the bottom ruler out again and leaves the horizontal grid and the circular
    // ruler.
    const struct
    {
        const char *key;
        bool value;
        int bits;
    } steps[] = {
        {keys::rulerFlagB, true, BottomRulerSwitch},
        {keys::gridFlagB, true, BottomRulerSwitch | HorizontalGridSwitch},
        {keys::circularRuler, true, BottomRulerSwitch | HorizontalGridSwitch | CircularRulerSwitch},
        {keys::rulerFlagB, false, HorizontalGridSwitch | CircularRulerSwitch},
    };
    // The running masks above are only right when they start from 0.
    frame->setDisplayOptions(0);
    QCoreApplication::processEvents();
    for (const auto &step : steps) {
        SCOPED_TRACE(step.key);
        {
            // The block ends the lock before the event loop runs and the frame takes the change
            // over.
            ParamLocker locker;
            option(*frame, step.key)->setValueFromVariant(step.value);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->displayOptions(), step.bits);
        EXPECT_EQ(gridBits(view), step.bits & (VerticalGridSwitch | HorizontalGridSwitch | GridDotsSwitch));
        ParamLocker locker;
        // The pending mark has to be down again after each step.
        EXPECT_FALSE(frame->optionsPending()->value());
    }

    const int updates = view.updates;
    {
        ParamLocker locker;
        // Raises the mark by hand although no option has changed. The slot then finds the same
        // switches as before and must not update the view.
        frame->optionsPending()->setValue(true);
    }
    frame->slotApplyPendingDisplayOptions();
    EXPECT_EQ(view.updates, updates) << "unchanged switches are not applied again";
    // A second call straight after the first must not update the view either.
    frame->slotApplyPendingDisplayOptions();
    EXPECT_EQ(view.updates, updates);
}

TEST_F(ViewFrameTest, changeCodesPostTheirNotificationsAndRulerRequestsJoinThePostedOne)
{
    const int shown = HViewFrame::viewShown;
    const int rulers = HViewFrame::updateAllRulers;
    const int horizontal = HViewFrame::updateTopAndBottomRulers;
    const int vertical = HViewFrame::updateLeftAndRightRulers;
    const int markers = HViewFrame::updateRulerMarkers;
    const int options = HViewFrame::reapplyDisplayOptions;
    // Ruler requests merge: for {2, 0} the first code posts the vertical notification and the
    // second only widens the pending sides to all, so one notification of the first type arrives.
    // Other codes do not merge: 4 and 8 each deliver the options notification, 3 and 9 the markers
    // one. An unknown code is logged and posts nothing, and does not hold up the 5 that follows
    // -1.
    const struct
    {
        QList<int> codes;
        QList<int> delivered;
        int pendingSides; // before delivery
        const char *logged;
    } rows[] = {
        {{0}, {rulers}, HViewFrame::allSides, nullptr},
        {{1}, {horizontal}, HViewFrame::topSide | HViewFrame::bottomSide, nullptr},
        {{2, 0}, {vertical}, HViewFrame::allSides, nullptr},
        {{2, 2, 1}, {vertical}, HViewFrame::allSides, nullptr},
        {{3, 4, 5, 6, 7, 8, 9},
         {markers, options, shown, HViewFrame::hideViewWidget, HViewFrame::showViewWidget, options, markers},
         0,
         nullptr},
        {{10}, {}, 0, "unknown change code 10"},
        {{-1, 5}, {shown}, 0, "unknown change code -1"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "codes " << row.codes.size() << " first " << row.codes.first());
        std::unique_ptr<HViewFrame> frame = loadedFrame();
        // Events left over from loading are delivered before the log is attached, so they don't
        // appear among the expected types.
        QCoreApplication::processEvents();
        NotificationLog log(frame.get());
        for (int code : row.codes)
            frame->requestChange(code);
        // Has to be read before the events run, since delivery resets the pending sides to 0.
        EXPECT_EQ(frame->pendingRulerSides(), row.pendingSides);
        QCoreApplication::processEvents();
        EXPECT_EQ(log.types, row.delivered);
        EXPECT_EQ(frame->pendingRulerSides(), 0);
        if (row.logged) {
            EXPECT_TRUE(tookLoggedError(QLatin1String(row.logged)));
        }
    }

    // What the notifications do, and a ruler request after one was handled
    // posts again.
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    // A child widget only counts as visible while its parents are, so the isVisible() checks below
    // need a shown frame.
    frame->show();
    RecordingView &view = *recordingView(*frame);
    QCoreApplication::processEvents();
    NotificationLog log(frame.get());
    frame->requestChange(6);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->viewWidget()->isVisible());
    frame->requestChange(7);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->viewWidget()->isVisible());
    const int shownCalls = view.shownCalls;
    frame->requestChange(5);
    frame->requestChange(0);
    QCoreApplication::processEvents();
    // The request of code 0 has been delivered by now, so this one has nothing to join and the log
    // ends with a separate vertical entry.
    frame->requestChange(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.shownCalls, shownCalls + 1);
    EXPECT_EQ(log.types, (QList<int>{HViewFrame::hideViewWidget, HViewFrame::showViewWidget, shown, rulers, vertical}));

    // The view's own change callback reaches the frame.
    log.types.clear();
    view.notifyChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.types, QList<int>{rulers});
}

TEST_F(ViewFrameTest, focusHandsTheSelectedCursorIdToTheItem)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HViewCursorManager &cursors = frame->view()->cursorManager();
    // Attached before the cursor is registered, so the one signal counted below comes from the
    // registration.
    QSignalSpy listChanged(frame.get(), &LayoutItem::signalCursorListChanged);
    const QString selected =
        cursors.registerCursor(new TestCursor(frame->view(), -1, cursors.cursorsAxes(), 2, true, false, nullptr));
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(cursors.selectedCursorId(), selected);
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(frame->cursorId(), selected) << "the selection reached the item";

    QSignalSpy announced(frame.get(), &LayoutItem::signalCursorGotFocus);
    frame->setCursorId(QStringLiteral("stale id"));
    // Drops anything setCursorId() may have announced, leaving only what notifyFocusIn() emits.
    announced.clear();
    frame->notifyFocusIn();
    EXPECT_EQ(frame->cursorId(), selected);
    // Fatal on failure, because last() on an empty list is undefined.
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_EQ(announced.last().at(0).toString(), selected);

    HViewFrame unloaded;
    unloaded.setCursorId(QStringLiteral("stale id"));
    // With no view there is no selected cursor, so the focus clears the id that was set.
    unloaded.notifyFocusIn();
    EXPECT_EQ(unloaded.cursorId(), QString());
}

TEST_F(ViewFrameTest, theBorderTakesTheForegroundOfTheTheme)
{
    const struct
    {
        int theme;
        QRgb border;
    } rows[] = {{0, qRgb(0, 0, 0)}, {1, qRgb(255, 255, 255)}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.theme);
        {
            ParamLocker locker;
            auto *preference = dynamic_cast<hmi::param::UiPaletteChoice *>(uiPalettePreference());
            ASSERT_NE(preference, nullptr);
            // The theme is set before the frame is made and painted.
            preference->setValue(TwoWayChoiceQ(row.theme));
        }
        HViewFrame frame;
        frame.resize(40, 30);
        // grab() renders the widget into a pixmap without a window on screen.
        const QImage picture = frame.grab().toImage();
        // The outline runs from (0, 0) to (width - 2, height - 2).
        for (const QPoint &p : {QPoint(0, 0), QPoint(38, 0), QPoint(0, 28), QPoint(38, 28), QPoint(20, 0),
                                QPoint(0, 15), QPoint(38, 15), QPoint(20, 28)}) {
            // The mask drops the alpha byte, so only red, green and blue are compared.
            EXPECT_EQ(picture.pixel(p) & 0xFFFFFF, row.border & 0xFFFFFF) << p.x() << "," << p.y();
        }
        EXPECT_NE(picture.pixel(39, 29) & 0xFFFFFF, row.border & 0xFFFFFF) << "the last column and row are not drawn";
    }
}

} // namespace

namespace {

TEST_F(ViewFrameTest, theVisibleFrameUpdatesItsRulersOnRequestAndALostDataSourceClosesThePane)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    QCoreApplication::processEvents();
    // The order matters: the hidden frame first keeps its old ruler end, the visible one takes 50,
    // and the frame hidden again still shows 50 although the data now ends at 60.
    const struct
    {
        bool visible;
        float end;
        bool updated;
    } cases[] = {{false, 40.0f, false}, {true, 50.0f, true}, {false, 60.0f, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.visible);
        frame->setVisible(c.visible);
        const float before = frame->bottomRuler()->endValue();
        view.dataMapping().sampleStart = 0.0f;
        view.dataMapping().sampleEnd = c.end;
        // postEvent() takes ownership of the event, which therefore has to come from new.
        QCoreApplication::postEvent(frame.get(), new QEvent(QEvent::Type(HViewFrame::updateRulersIfVisible)));
        QCoreApplication::processEvents();
        EXPECT_FLOAT_EQ(frame->bottomRuler()->endValue(), c.updated ? c.end : before);
    }
    EXPECT_EQ(frame->hostedItemList(0.0, 0.0), view.dataDimensions());
    // A frame without a view has no data dimensions to offer.
    EXPECT_TRUE(HViewFrame().hostedItemList(0.0, 0.0).isEmpty());

    QSignalSpy closing(frame.get(), &LayoutItem::signalCloseEvent);
    {
        ParamLocker locker;
        auto *layer = dynamic_cast<LayerProperties *>(view.dataSourceNode());
        ASSERT_NE(layer, nullptr);
        // Points the layer at a scan that does not exist, which is how the data source gets lost.
        layer->source()->setTargetName(QStringLiteral("no such scan"));
    }
    // Called by name through the meta-object, so renaming the slot still compiles and only shows
    // when the test runs.
    QMetaObject::invokeMethod(&view, "checkDataSource");
    ASSERT_EQ(closing.size(), 1);
    // value(0) yields an invalid variant, read as false, if the signal had no argument, so this
    // also fails when the flag is missing.
    EXPECT_EQ(closing.first().value(0).toBool(), true);
}

} // namespace
