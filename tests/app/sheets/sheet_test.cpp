// The sheet of a tab: its limits on splitting, deleting and loading panes,
// clearing, with each view going before the view it was extracted from, the
// focus of cursors and annotations, and the window's commands reaching the
// active sheet only.
#include "sheetfixture.h"

#include "app/frames/windowcontext.h"

#include "gui/actions/actions.h"

#include "views/cursors/hviewcursor.h"
#include "views/framework/hview.h"

#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/annotationcursorproperties.h"
#include "config/layers/layerproperties.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/values/boolvalueleaf.h"

#include "common/loggederrors.h"
#include "common/loggedtext.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using hmi::param::ParamLocker;

// Adds to the sheet fixture the steps these tests share: making a layout file, dropping it on the
// active pane, and looking up a layer and its focus flag by name.
class SheetTest : public SheetFixture
{
protected:
    // A layout file of one sheet of that many empty panes.
    QString layoutFileOf(int panes)
    {
        // Outside any window: a context of its own.
        hmi::gui::Actions registry;
        // Locals go in reverse order, so the sheet declared below is destroyed before the context
        // and the registry it was built on.
        WindowContext outside(registry);
        Sheet source(nullptr, QStringLiteral("source"), outside);
        splitTo(source, panes);
        LayoutContext set = source.layoutSet();
        // The count is part of the name, so files of different pane counts can stand side by side
        // in one test, while a second call with the same count uses the same path again.
        const QString path = pathOf(QStringLiteral("panes%1.xml").arg(panes));
        set.saveToFile(path);
        return path;
    }

    // Loads the layout file into the sheet's active pane, as a drop on it
    // asks; the posted boxes stay queued for the test to take.
    void dropLayout(const QString &path)
    {
        StLayoutContext context;
        context.fileId = fileId;
        // Meant for one scan: the file's scans are not matched.
        context.scanName = QStringLiteral("scan");
        // Read at the time of the drop: the layout goes into whichever pane is active then, so a
        // caller splits the sheet first.
        ChildSheet *pane = sheet()->tree().activeLeaf();
        // The direct connection runs the slot before the call returns. A true result tells only
        // that the slot was found and run, not that the layout was loaded, so callers check the
        // leaf count and the posted boxes. The last argument is the index of the sheet in the
        // file, and 0 is the one sheet that layoutFileOf() stores.
        ASSERT_TRUE(QMetaObject::invokeMethod(sheet(), "slotLoadLayout", Qt::DirectConnection,
                                              Q_ARG(ChildSheet *, pane), Q_ARG(QString, path),
                                              Q_ARG(StLayoutContext, context), Q_ARG(int, 0)));
    }

    // Takes no lock of its own; focused() holds one around the call. The result is null when
    // neither list has the name or when the child found is no LayerProperties.
    LayerProperties *layer(const QString &name)
    {
        LiveDataSource *live = fileList()->typedChild(fileId)->liveDataSource();
        // Annotations are kept in the second list and the other cursors in the first, so both are
        // searched. A name present in both would give the one in the first.
        for (hmi::param::ParamList *list : {live->cursors(), live->moreCursors()}) {
            if (list->hasChild(name))
                return dynamic_cast<LayerProperties *>(list->child(name));
        }
        return nullptr;
    }

    // The layer must exist, since the lookup's result is used unchecked. One lock covers both the
    // lookup and the reading of the flag.
    bool focused(const QString &name)
    {
        ParamLocker locker;
        return layer(name)->focused()->value();
    }
};

TEST_F(SheetTest, splitsStopAtTwentyFourAreasAndTheLastAreaStaysWhenDeleted)
{
    // The limit from both sides: 23 areas still split into 24, which turns both split actions off,
    // and at 24 a further split leaves the count at 24. Deleting stays possible in all three
    // cases, as more than one area is left.
    const struct
    {
        int areas;
        int areasAfterSplit;
        bool splitEnabledAfter;
        bool deleteEnabledAfter;
    } cases[] = {
        {1, 2, true, true},
        {23, 24, false, true},
        {24, 24, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.areas);
        // Back to a single area, so that each case is split up from the same start and not from
        // what the case before it left.
        sheet()->clear();
        splitTo(*sheet(), c.areas);
        sheet()->slotVerticalSplitter();
        EXPECT_EQ(sheet()->leafCount(), c.areasAfterSplit);
        EXPECT_EQ(action("layout_splitHor")->isEnabled(), c.splitEnabledAfter);
        EXPECT_EQ(action("layout_splitVert")->isEnabled(), c.splitEnabledAfter);
        EXPECT_EQ(action("layout_deleteArea")->isEnabled(), c.deleteEnabledAfter);
    }

    sheet()->clear();
    // The action states are brought up to date explicitly before they are read. With one area left
    // there is nothing to remove, so deleting is off.
    sheet()->updateSplitActions();
    EXPECT_FALSE(action("layout_deleteArea")->isEnabled());
    // Calls the slot directly, past the disabled action: even a forced delete must keep the last
    // area, or the sheet would have no pane to put a view in.
    sheet()->slotDeleteSplitter(true);
    EXPECT_EQ(sheet()->leafCount(), 1);
    EXPECT_TRUE(sheet()->isEmpty());
}

// Deleting takes two steps when the area shows something: the first call removes the view and
// leaves both areas, and the second finds the area empty and removes it, from 2 areas to 1.
TEST_F(SheetTest, deletingAnAreaWithAViewEmptiesItAndDeletingTheEmptyAreaRemovesIt)
{
    splitTo(*sheet(), 2);
    UTChildSheet *pane = sheet()->tree().activeLeaf();
    pane->setContent(viewOf(fileId));
    EXPECT_FALSE(sheet()->isEmpty());

    // True stands for force, so no question is asked.
    sheet()->slotDeleteSplitter(true);
    EXPECT_EQ(sheet()->leafCount(), 2);
    EXPECT_TRUE(sheet()->isEmpty());

    sheet()->slotDeleteSplitter(true);
    EXPECT_EQ(sheet()->leafCount(), 1);
}

TEST_F(SheetTest, anAreaWhoseViewOthersWereExtractedFromIsDeletedOnlyWhenTheUserAgreesOrByForce)
{
    const TestViewKinds kinds;
    splitTo(*sheet(), 2);
    UTChildSheet *pane = sheet()->tree().activeLeaf();
    HViewFrame *source = TestViewKinds::viewFrameOf(fileId);
    pane->setContent(source);
    ASSERT_NE(source->view(), nullptr);
    HViewCursorManager &cursors = source->view()->cursorManager();
    // The extracted view is tied to its source through the layer of this cursor, whose id is read
    // below and given to the second frame.
    const QString cursorId = cursors.addCursor(TestViewKinds::cursorKind, -1);
    int layerId = -1;
    {
        // The lock is held just for reading the layer's id and is released before the next frame
        // is built.
        ParamLocker locker;
        layerId = cursors.cursorAt(cursors.indexOfCursor(cursorId))->layer()->layerId();
    }
    // Owned by the test and put in no pane, so deleting the source's area cannot take it along,
    // and it still counts as extracted when the question is asked.
    const std::unique_ptr<HViewFrame> extracted(TestViewKinds::viewFrameOf(fileId, layerId));

    // Without a box to show, the question is logged and answered no.
    const std::string asked = loggedText(3, [this] { sheet()->slotDeleteSplitter(); });
    EXPECT_NE(asked.find("1 views is/are extracted from this view."), std::string::npos) << asked;
    EXPECT_EQ(pane->shownItem(), source) << "the area keeps its view";

    // By force the same call passes over the question. It empties the area but keeps it, so the
    // count stays at 2.
    sheet()->slotDeleteSplitter(true);
    EXPECT_EQ(sheet()->leafCount(), 2);
    EXPECT_TRUE(sheet()->isEmpty());
}

// Takes the sheet down in two ways, cleared or deleted, with the source in either of two panes,
// and records the order in which the frames are destroyed.
TEST_F(SheetTest, aViewGoesBeforeTheViewItWasExtractedFromWhenItsSheetIsClearedOrDeleted)
{
    const TestViewKinds kinds;
    // The source in the first pane and in the second, whichever the sheet
    // would take first.
    const struct
    {
        bool deleted;
        int sourcePane;
    } cases[] = {{false, 0}, {false, 1}, {true, 0}, {true, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.deleted ? "deleted" : "cleared") << ", source in pane " << c.sourcePane);
        // A sheet outside any window: a context of its own.
        hmi::gui::Actions registry;
        WindowContext outside(registry);
        // Held by pointer so that a case can delete the sheet in the middle of the test. As it is
        // declared after the context, it also goes first when a case ends by clearing.
        std::unique_ptr<Sheet> own(new Sheet(nullptr, QStringLiteral("own"), outside));
        Sheet &target = *own;
        splitTo(target, 2);
        QList<UTChildSheet *> panes;
        // Collects the panes in the order of the tree's leaves, so that the case's index picks a
        // fixed one. The other is 1 minus it: source in 0 puts the extracted view in 1, and the
        // reverse.
        for (LayoutTree<UTChildSheet>::LeafIterator it(target.tree()); !it.atEnd(); ++it)
            panes << it.current();
        ASSERT_EQ(panes.size(), 2);
        UTChildSheet *other = panes.at(1 - c.sourcePane);
        HViewFrame *source = TestViewKinds::viewFrameOf(fileId);
        panes.at(c.sourcePane)->setContent(source);
        ASSERT_NE(source->view(), nullptr);
        HViewCursorManager &cursors = source->view()->cursorManager();
        const QString cursorId = cursors.addCursor(TestViewKinds::cursorKind, -1);
        int layerId = -1;
        {
            ParamLocker locker;
            layerId = cursors.cursorAt(cursors.indexOfCursor(cursorId))->layer()->layerId();
        }
        HViewFrame *extracted = TestViewKinds::viewFrameOf(fileId, layerId);
        other->setContent(extracted);
        // Markers that go with each frame, to whose signals nothing else
        // connects.
        QStringList gone;
        // A QObject is destroyed together with its parent, so the marker's destroyed signal tells
        // when the frame goes. The markers write their names into one list, which thereby keeps
        // the order.
        QObject::connect(new QObject(source), &QObject::destroyed, [&gone] { gone << QStringLiteral("source"); });
        QObject::connect(new QObject(extracted), &QObject::destroyed, [&gone] { gone << QStringLiteral("extracted"); });

        if (c.deleted)
            own.reset();
        else
            target.clear();
        // A closed pane's content goes from the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The same order is expected in all four cases. Were the panes simply emptied from first
        // to last, the cases with the source in pane 0 would give the reverse.
        EXPECT_EQ(gone, QStringList({QStringLiteral("extracted"), QStringLiteral("source")}));
    }
}

// The layout takes the place of the active pane, so a layout of n panes adds n - 1 areas. From 22
// areas, 3 panes give 22 - 1 + 3 = 24, which is allowed; 4 panes would give 25, so the sheet stays
// at 22 and warns.
TEST_F(SheetTest, aDroppedLayoutMayBringTheSheetToTwentyFourAreasButNoFurther)
{
    const struct
    {
        int layoutPanes;
        int areasAfter;
        bool warned;
    } cases[] = {
        {3, 24, false},
        {4, 22, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layoutPanes);
        const QString path = layoutFileOf(c.layoutPanes);
        sheet()->clear();
        splitTo(*sheet(), 22);
        dropLayout(path);
        EXPECT_EQ(sheet()->leafCount(), c.areasAfter);
        // The boxes are taken off the queue in both cases, so a load within the limit is also
        // shown to post none. The count is asserted because first() below needs an entry.
        const QList<UserMessage> posted = takePendingUserMessages();
        ASSERT_EQ(posted.size(), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_EQ(posted.first().icon, UserMessage::Warning);
            EXPECT_EQ(posted.first().title, QStringLiteral("Unable to load layout"));
            EXPECT_EQ(posted.first().text, QStringLiteral("Unable to load layout: Would create too many views."));
            finishUserMessage(userMessageDigest(posted.first()));
        }
    }
}

// Two loads that must fail: a file that is not well-formed XML, and a good file asked for a sheet
// it does not have. Both leave the single pane as it is.
TEST_F(SheetTest, aMalformedLayoutOrOneWithoutTheSheetAskedForLoadsNothing)
{
    const QString broken = pathOf(QStringLiteral("broken.xml"));
    {
        // The inner block closes the file at its end, so the text is on disk before the load reads
        // it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<layout><unclosed>");
    }
    const QString threePanes = layoutFileOf(3);
    UTChildSheet *pane = sheet()->tree().activeLeaf();
    StLayoutContext context;
    context.fileId = fileId;
    context.scanName = QStringLiteral("scan");
    // Goes through the pane's own signal and not through the slot, so the connection between pane
    // and sheet is covered as well.
    emit pane->signalLoadLayout(pane, broken, context, 0);
    // Index 1 asks for a second sheet, while the file holds one, at index 0.
    emit pane->signalLoadLayout(pane, threePanes, context, 1);
    deliverQueued();
    EXPECT_EQ(sheet()->leafCount(), 1);
    // A load that gives up early must not leave repainting switched off, or the sheet would stay
    // frozen on screen.
    EXPECT_TRUE(sheet()->updatesEnabled());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("The layout is malformed in Sheet::slotLoadLayout: ")));
}

// A stored sheet of more panes than a sheet holds is not built: the sheet
// keeps what it shows, and one warning names the sheet and the file. A sheet
// of exactly the most panes loads.
TEST_F(SheetTest, aStoredLayoutOfMorePanesThanASheetHoldsIsNotLoaded)
{
    hmi::gui::Actions registry;
    WindowContext outside(registry);
    Sheet source(nullptr, QStringLiteral("source"), outside);
    splitTo(source, Sheet::maxAreas);
    const LayoutContext most = source.layoutSet();
    // A changed copy; the set of exactly the most panes is kept as it is for the second load
    // below.
    LayoutContext tooMany = most;
    HLayoutDoc &document = tooMany.sheets.front().front();
    document.name = QStringLiteral("crowded");
    // One item over the limit is made by repeating the last one. The copy gets a node id one
    // higher, so that it does not share the id of the item it was copied from.
    LayoutDocItem extra = document.items.back();
    ++extra.nodeId;
    document.items.push_back(extra);

    const std::string warned = loggedText(3, [&] { sheet()->loadLayoutSet(tooMany, 0); });
    EXPECT_EQ(sheet()->leafCount(), 1);
    EXPECT_NE(warned.find("\"crowded\""), std::string::npos) << warned;
    EXPECT_NE(warned.find(pathOf(QStringLiteral("shown.utcfg")).toStdString()), std::string::npos) << warned;
    // The limit itself is still allowed, and the refused load before it has not kept the sheet
    // from loading another.
    sheet()->loadLayoutSet(most, 0);
    EXPECT_EQ(sheet()->leafCount(), Sheet::maxAreas);
}

// Tries three ways out of the maximised state, each from a newly maximised pane. While a pane is
// maximised the root of the tree is hidden, and it must show again afterwards.
TEST_F(SheetTest, aReleaseOnAMaximisedSheetRestoresTheTreeAndSplittingLeavesTheMaximisedState)
{
    splitTo(*sheet(), 2);
    ChildSheet *second = sheet()->tree().root().secondChild();
    LayoutItem *content = second->content();
    // The split stands last because it changes the tree: the first two ways leave two panes for
    // the next round, and the third makes them three.
    const struct
    {
        const char *name;
        std::function<void()> restore;
    } ways[] = {
        {"a mouse release", [this] { QTest::mouseRelease(sheet(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }},
        {"the item's min/max request", [content] { emit content->signalMinMaxEvent(); }},
        {"a split of the pane", [second] { second->split(Qt::Vertical); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        sheet()->slotContentGotFocus(content, 0);
        sheet()->setMaximized(second, true);
        ASSERT_TRUE(sheet()->isMaximized());
        EXPECT_TRUE(sheet()->tree().root().isHidden());
        way.restore();
        // Some of the ways may act through queued calls, so these are delivered before the state
        // is read.
        deliverQueued();
        EXPECT_FALSE(sheet()->isMaximized());
        EXPECT_FALSE(sheet()->tree().root().isHidden());
    }
    // Of the three ways only the split adds a pane: 2 + 1 = 3.
    EXPECT_EQ(sheet()->leafCount(), 3);
}

TEST_F(SheetTest, clearingEmptiesEveryAreaAndAnnouncesNoAnnotations)
{
    splitTo(*sheet(), 5);
    sheet()->tree().activeLeaf()->setContent(viewOf(fileId));
    // The spy is set up after the splits and the new content, so it counts only what clear()
    // sends.
    QSignalSpy announced(sheet(), &Sheet::signalAnnotationListChanged);
    sheet()->clear();
    EXPECT_EQ(sheet()->leafCount(), 1);
    EXPECT_TRUE(sheet()->isEmpty());
    // One announcement for the whole sheet, not one for each of its five areas, and its list is
    // empty.
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().first().toStringList(), QStringList());
}

// The layers of the fixture's file, whose scan has no beams to place their
// peaks on (logged), and which read no scan while the file closes.
class SheetFocusTest : public SheetTest
{
protected:
    void TearDown() override
    {
        // The base goes first, since closing the file there logs one of the two expected errors.
        // Taken earlier, that error would be left over.
        SheetTest::TearDown();
        EXPECT_TRUE(tookLoggedErrorsOf({QStringLiteral("has no beams"), QStringLiteral("reads no scan")}));
    }
};

TEST_F(SheetFocusTest, theFocusFlagFollowsTheCursorAndTheDeleteActionItsKind)
{
    LayoutItem *view = viewOf(fileId, QStringLiteral("view0"));
    sheet()->tree().activeLeaf()->setContent(view);
    {
        ParamLocker locker;
        FileNode *file = fileList()->typedChild(fileId);
        LiveDataSource *live = file->liveDataSource();
        auto *shown = static_cast<DataViewParams *>(
            live->views()->createElement(QStringLiteral("view0"), DataViewParams::typeName()));
        shown->setScan(file->configRoot()->scans()->childListOf().value(0));
        // Two plain cursors in the first list and one annotation in the second, all on "view0",
        // the name the shown view was made with.
        const struct
        {
            hmi::param::ParamList *list;
            const char *name;
            bool annotation;
        } layers[] = {{live->cursors(), "A", false}, {live->cursors(), "B", false}, {live->moreCursors(), "N", true}};
        for (const auto &made : layers) {
            // The list's change is bracketed by this call and commitStructure(). The pointer to
            // the new layer is not kept: layer() finds it later by its name.
            made.list->takeSnapshot();
            if (made.annotation)
                new AnnotationCursorProperties(made.list, QLatin1String(made.name), -1, HView::rectangleBoxCursorKind,
                                               AxisPair(false), QStringLiteral("view0"));
            else
                new LayerProperties(made.list, QLatin1String(made.name), -1, 1, AxisPair(false),
                                    QStringLiteral("view0"));
            made.list->commitStructure();
        }
    }
    QSignalSpy changed(sheet(), &Sheet::signalCursorChanged);

    // Each step names the cursor that gets the focus and the flags expected afterwards: one is set
    // and the other two are clear. B comes twice, since focusing the focused cursor again must not
    // clear its flag.
    const struct
    {
        const char *cursor;
        bool aFocused;
        bool bFocused;
        bool nFocused;
        bool annotationDelete;
    } steps[] = {
        {"A", true, false, false, false}, {"B", false, true, false, false}, {"B", false, true, false, false},
        {"N", false, false, true, true},  {"A", true, false, false, false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.cursor);
        sheet()->slotCursorGotFocus(QLatin1String(step.cursor));
        EXPECT_EQ(focused(QStringLiteral("A")), step.aFocused);
        EXPECT_EQ(focused(QStringLiteral("B")), step.bFocused);
        EXPECT_EQ(focused(QStringLiteral("N")), step.nFocused);
        EXPECT_EQ(action("annotation_delete")->isEnabled(), step.annotationDelete);
        // The two delete actions are never on together here: the annotation's is on for N, the
        // cursor's for A and B.
        EXPECT_EQ(action("cursor_delete")->isEnabled(), !step.annotationDelete);
        // The newest emission is taken off the spy, so a step that sends no signal after the
        // earlier ones were taken fails here.
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.takeLast(), (QList<QVariant>{fileId, QLatin1String(step.cursor)}));
    }

    // Losing the item's focus clears the last cursor's flag; the sheet's
    // annotations are those on the views of its panes.
    sheet()->slotContentFocusOut(view, 0);
    // A was focused by the last step, so this shows its flag going from set to clear.
    EXPECT_FALSE(focused(QStringLiteral("A")));
    EXPECT_EQ(sheet()->annotationIds(), QStringList{QStringLiteral("N")});
}

TEST_F(SheetTest, theSplitCommandsReachOnlyTheActiveSheetOncePerTrigger)
{
    // Kept in a pointer because sheet() returns the current tab's sheet, which is another one once
    // a tab is added below.
    Sheet *first = sheet();
    // Activating a sheet again must not connect the commands again. With three connections one
    // trigger would split three times and give 4 areas in place of 2.
    for (int activation = 0; activation < 3; ++activation)
        first->setActive(true);
    action("layout_splitVert")->trigger();
    deliverQueued();
    EXPECT_EQ(first->leafCount(), 2);
    // The split makes 3 areas and the delete removes an empty one, so the count is back at 2.
    action("layout_splitHor")->trigger();
    action("layout_deleteArea")->trigger();
    deliverQueued();
    EXPECT_EQ(first->leafCount(), 2);

    // A new sheet becomes current: the first one is inactive.
    tabs->slotAddTab();
    action("layout_splitVert")->trigger();
    deliverQueued();
    // The first sheet keeps its 2 areas, while the new one goes from 1 to 2 by the same trigger.
    EXPECT_EQ(first->leafCount(), 2);
    EXPECT_EQ(sheet()->leafCount(), 2);
}

} // namespace
