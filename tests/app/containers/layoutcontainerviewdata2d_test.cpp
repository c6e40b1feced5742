// The 2D view container: the actions enabled by its view's type while it is
// active, the options' actions that follow its view, the actions disabled
// when it stops being active, its connections, zoom by steps, the replay
// bars under the view and the context menu.
#include "containerfixture.h"

#include "../window/actionreceivers.h"

#include "app/frames/layoutframemenubar.h"
#include "app/frames/windowcontext.h"
#include "app/panels/analysisbarcursor.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"
#include "app/window/mainwindowactiontable.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/viewtype.h"

#include "views/types/hviewtango.h"
#include "views/types/viewdataexport.h"
#include "views/types/wedgedreceiver.h"

#include "config/configroot.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "gui/actions/actions.h"
#include "gui/actions/choiceaction.h"
#include "gui/actions/spinboxaction.h"
#include "gui/actions/viewoptionreaction.h"
#include "gui/editors/scanzoombar.h"
#include "gui/export/installdataexporters.h"
#include "gui/settings/appsettings.h"

#include "support/usermessage.h"
#include "support/usermessagepresenter.h"
#include "support/usermessages.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "common/filedialoganswer.h"
#include "common/loggedtext.h"
#include "common/waituntil.h"

#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QDomDocument>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// The actions that deactivation disables.
const QStringList kViewActions = {"cursor_cartesian",
                                  "view_rulers",
                                  "cursor_all",
                                  "cursor_angular",
                                  "cursor_frameextractor",
                                  "cursor_hyperbolic",
                                  "cursor_gate",
                                  "cursor_freehand",
                                  "cursor_rectbox",
                                  "cursor_delete",
                                  "cursor_link",
                                  "cursor_unlink",
                                  "annotation_rectbox",
                                  "annotation_delete",
                                  "view_overlay",
                                  "view_fixedaspectratio",
                                  "view_nbSkips",
                                  "view_rotate",
                                  "view_zoomin",
                                  "view_zoomout",
                                  "view_exportToCSV",
                                  "view_saveReferenceAScan",
                                  "view_saveEnvelopeToRefAScan",
                                  "view_exportToPNG",
                                  "view_viewproperties",
                                  "view_cursorproperties"};

// The actions that show an option of the active view.
const QStringList kOptionActions = hmi::gui::ViewOptionReaction::actionNames();

// The actions whose enabled state also follows their bound option.
const QSet<QString> kBoundViewActions = {"view_overlay", "view_fixedaspectratio", "view_nbSkips", "view_rotate"};

class LayoutContainerViewData2DTest : public ContainerTest
{
protected:
    void TearDown() override
    {
        container->setHostedWidget(nullptr);
        m_views.clear();
        ContainerTest::TearDown();
    }

    // The container hosting an item of a new view of the type, made
    // without a frame.
    ContainerTestView *hostView(int viewType, bool zooms)
    {
        ContainerTestView::nextZoomCapable() = zooms;
        container->setHostedWidget(nullptr);
        m_views.clear();
        m_views.push_back(std::make_unique<ContainerTestView>(fileKey, scanKey, QString(), viewType));
        auto *item = new LayoutItem;
        item->setFileId(fileKey);
        item->setId(m_views.back()->viewKey());
        container->setHostedWidget(item);
        return m_views.back().get();
    }

    QStringList enabledOf(const QStringList &names) const
    {
        QStringList enabled;
        for (const QString &name : names) {
            if (action(name.toLatin1().constData())->isEnabled())
                enabled << name;
        }
        return enabled;
    }

    // The window's name of the action, else its text; separators are "|",
    // a submenu is "[" title, its entries, "]".
    QStringList namesOf(const QMenu &menu) const
    {
        std::map<const QAction *, QString> names;
        for (const MainWindowActionRow &row : mainWindowActionRows())
            names[window->actions().action(QLatin1String(row.name))] = QLatin1String(row.name);
        QStringList entries;
        for (const QAction *entry : menu.actions()) {
            if (entry->isSeparator())
                entries << QStringLiteral("|");
            else if (entry->menu() && !names.count(entry))
                entries << QLatin1Char('[') + entry->text() << namesOf(*entry->menu()) << QStringLiteral("]");
            else
                entries << (names.count(entry) ? names[entry] : entry->text());
        }
        return entries;
    }

    // The entries of the menu that a right click at the point of the view's
    // widget opens; "no menu" when none opens.
    QStringList menuAt(HViewFrame *frame, const QPoint &point)
    {
        return readMenuAt(frame, point, [this](const QMenu &menu) { return namesOf(menu); });
    }

    // The entries of the extraction submenu, each disabled one marked so.
    QStringList extractionEntriesAt(HViewFrame *frame, const QPoint &point)
    {
        return readMenuAt(frame, point, [](const QMenu &menu) {
            QStringList entries;
            for (const QAction *action : menu.actions()) {
                if (!action->menu() || !action->text().startsWith(QLatin1String("Extract From")))
                    continue;
                for (const QAction *entry : action->menu()->actions())
                    entries << entry->text() + QLatin1String(entry->isEnabled() ? "" : " (disabled)");
            }
            return entries;
        });
    }

    // What the reader makes of the context menu that a right click there opens.
    QStringList readMenuAt(HViewFrame *frame, const QPoint &point, std::function<QStringList(const QMenu &)> reader)
    {
        QStringList shown{QStringLiteral("no menu")};
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = reader(*menu);
                menu->close();
            }
        });
        // Sent to the view's widget, as a right click is: it goes on to the
        // container around the view.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, frame->viewWidget()->mapToGlobal(point));
        QCoreApplication::sendEvent(frame->viewWidget(), &event);
        QCoreApplication::processEvents();
        return shown;
    }

    // A cursor of the kind on the view, hit in the rectangle.
    QString addCursor(HViewFrame *frame, int kind, const QRect &area)
    {
        HViewCursorManager &cursors = frame->view()->cursorManager();
        const QString id = cursors.addCursor(kind, -1);
        auto *cursor = static_cast<TestCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
        cursor->setHitAreas({{CursorHitArea::wholeCursor, QPolygon(area), 0}});
        return id;
    }

    // How many reactions that show an option of the active view serve the
    // action.
    static int optionReactionsOf(const QAction *action)
    {
        return action->findChildren<hmi::gui::ViewOptionReaction *>(QString(), Qt::FindDirectChildrenOnly).size();
    }

    std::vector<std::unique_ptr<ContainerTestView>> m_views;
};

TEST_F(LayoutContainerViewData2DTest, eachViewTypeEnablesItsActionsWhileActiveAndDeactivationDisablesThem)
{
    const QStringList common = {"cursor_delete",     "cursor_link",         "cursor_unlink",
                                "annotation_delete", "view_exportToPNG",    "view_rulers",
                                "cursor_all",        "view_viewproperties", "view_cursorproperties"};
    struct Row
    {
        QList<int> viewTypes;
        QStringList actions;
    };
    const Row rows[] = {
        {{0, 8},
         {"cursor_freehand", "cursor_cartesian", "cursor_angular", "cursor_rectbox", "view_overlay", "view_nbSkips",
          "annotation_rectbox", "view_exportToCSV"}},
        {{1, 23},
         {"cursor_cartesian", "cursor_gate", "view_exportToCSV", "view_saveReferenceAScan",
          "view_saveEnvelopeToRefAScan"}},
        {{3}, {"view_exportToCSV", "cursor_cartesian", "cursor_freehand"}},
        {{6, 7, 9, 10, 25}, {"view_exportToCSV", "annotation_rectbox", "cursor_cartesian", "cursor_freehand"}},
        {{2, 21, 26}, {"annotation_rectbox", "cursor_cartesian", "cursor_freehand"}},
        {{4, 5, 11, 13, 15, 16, 17, 19, 20, 22}, {"cursor_cartesian", "cursor_freehand"}},
        {{24}, {"cursor_freehand", "cursor_hyperbolic", "cursor_cartesian", "annotation_rectbox"}},
        {{32}, {"cursor_cartesian", "cursor_angular"}},
        {{12, 14, 18, 27, 28, 29, 30, 31}, {}},
    };
    std::map<int, QStringList> ofType;
    for (const Row &row : rows) {
        for (int viewType : row.viewTypes)
            ofType[viewType] = row.actions;
    }
    ASSERT_EQ(ofType.size(), 33u) << "every view type has a row";

    for (int viewType = 0; viewType <= 32; ++viewType) {
        SCOPED_TRACE(viewType);
        const bool zooms = viewType % 2 == 0;
        hostView(viewType, zooms);
        action("view3d_options")->setEnabled(true);
        container->setActive(true);
        EXPECT_FALSE(action("view3d_options")->isEnabled());

        QStringList expected = common + ofType[viewType];
        if (zooms)
            expected << "view_zoomin"
                     << "view_zoomout";
        // What nothing receives stays disabled, although the type enables it.
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [&](const QString &name) {
                                          return !ActionReceivers::hasReceiver(action(name.toLatin1().constData()));
                                      }),
                       expected.end());
        QStringList checked;
        for (const QString &name : kViewActions) {
            // An option's action shows its option's state unless the type
            // enables it.
            if (!kBoundViewActions.contains(name) || expected.contains(name))
                checked << name;
        }
        QStringList enabled = enabledOf(checked);
        std::sort(enabled.begin(), enabled.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(enabled, expected);
        EXPECT_FALSE(action("cursor_frameextractor")->isEnabled());
        EXPECT_EQ(ActionReceivers::enabledWithoutReceiver(window->actions()), QStringList());

        container->setActive(false);
        EXPECT_EQ(enabledOf(kViewActions), QStringList()) << "deactivation disables all 26";
        EXPECT_EQ(enabledOf(kOptionActions), QStringList()) << "and the options' actions";
    }
}

// Stored sheets loaded over the window's sheets take the active view of the
// first sheet away as closing it would: its actions end disabled.
TEST_F(LayoutContainerViewData2DTest, sheetsLoadedOverTheActiveViewLeaveItsActionsDisabled)
{
    hostView(0, true);
    MainTabWidget *tabs = window->tabWidget();
    ASSERT_NE(tabs, nullptr);
    Sheet *first = tabs->sheet(0);
    ASSERT_NE(first, nullptr);
    QPointer<LayoutContainerViewData2D> shown = container;
    first->tree().activeLeaf()->setContent(container);
    // The pane holds it now; the fixture deletes one of its own.
    container = new LayoutContainerViewData2D(window.get(), &window->context());
    first->setActive(true);
    ASSERT_TRUE(action("view_zoomin")->isEnabled());

    LayoutContext set;
    set.sheets.emplace_back();
    for (int index = 0; index < 2; ++index) {
        // Outside any window: a context of its own.
        hmi::gui::Actions registry;
        WindowContext outside(registry);
        Sheet blank(nullptr, QStringLiteral("blank"), outside);
        set.sheets.front().push_back(blank.layoutDoc());
    }
    tabs->loadSheets(set, true);
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(enabledOf(kViewActions), QStringList());
}

TEST_F(LayoutContainerViewData2DTest, theBoundActionsAndTheViewsOptionsFollowEachOther)
{
    HViewFrame *frame = hostFrame();
    container->setActive(true);
    ASSERT_EQ(kOptionActions.size(), 17);
    for (const QString &name : kOptionActions)
        EXPECT_EQ(optionReactionsOf(action(name.toLatin1().constData())), 1) << qPrintable(name);

    // Enabled: the binder shows nothing of the option's value on the action
    // but its enabled state.
    enum Kind {
        Check,
        Choice,
        Number,
        Enabled
    };
    struct Row
    {
        const char *action;
        const char *option;
        Kind kind;
    };
    namespace keys = dataviewoptionkeys;
    const Row rows[] = {
        {"view_rulertop", keys::rulerFlagA, Check},
        {"view_rulerbottom", keys::rulerFlagB, Check},
        {"view_rulerleft", keys::rulerFlagC, Check},
        {"view_rulerright", keys::rulerFlagD, Check},
        {"view_rulercircular", keys::circularRuler, Check},
        {"view_gridvertical", keys::gridFlagA, Check},
        {"view_griddots", keys::gridFlagC, Check},
        {"view_gridhorizontal", keys::gridFlagB, Check},
        {"view_tag", keys::viewTag, Check},
        {"view_depthAmpl", keys::depthAmplitude, Choice},
        {"view_rotate", keys::orientation, Choice},
        {"view_overlay", keys::partOverlay, Check},
        {"view_fixedaspectratio", keys::aspectRatioModeToggle, Check},
        {"view_nbSkips", keys::nbSkips, Number},
        {"view_palette", keys::palette, Enabled},
        {"sync_palettes", keys::palette, Enabled},
        {"view_paletteposition", keys::palettePos, Choice},
    };
    // The marked entry of a choice action's menu; -1 when none is.
    const auto markedChoice = [](QAction *choice) {
        const QList<QAction *> entries = choice->menu() ? choice->menu()->actions() : QList<QAction *>();
        for (int i = 0; i < entries.size(); ++i) {
            if (!entries[i]->icon().isNull())
                return i;
        }
        return -1;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.action);
        QAction *bound = action(row.action);
        Leaf *leaf = ViewFrameTest::option(*frame, row.option);
        ASSERT_NE(leaf, nullptr);
        const auto write = [&](const QVariant &value) {
            {
                ParamLocker locker;
                leaf->setValueFromVariant(value);
            }
            QCoreApplication::processEvents();
        };
        const auto read = [&] {
            ParamLocker locker;
            return leaf->variantValue();
        };
        switch (row.kind) {
        case Check: {
            const bool before = read().toBool();
            write(!before);
            EXPECT_EQ(bound->isChecked(), !before) << "the option shows on the action";
            bound->trigger();
            EXPECT_EQ(read().toBool(), before) << "the action writes the option";
            break;
        }
        case Choice: {
            ASSERT_NE(bound->menu(), nullptr);
            const QList<QAction *> entries = bound->menu()->actions();
            ASSERT_GE(entries.size(), 2);
            const int before = markedChoice(bound);
            const int other = before == 0 ? 1 : 0;
            write(entries[other]->data());
            EXPECT_EQ(markedChoice(bound), other) << "the option shows on the action";
            bound->menu()->actions().at(before < 0 ? 1 : before)->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(markedChoice(bound), before < 0 ? 1 : before) << "the action writes the option";
            break;
        }
        case Enabled: {
            ParamLocker locker;
            EXPECT_EQ(bound->isEnabled(), leaf->isEnabled());
            break;
        }
        case Number: {
            auto *spin = qobject_cast<hmi::gui::SpinBoxAction *>(bound);
            ASSERT_NE(spin, nullptr);
            const int before = read().toInt();
            const int other = before == spin->minimum() ? spin->minimum() + 1 : spin->minimum();
            write(other);
            EXPECT_EQ(spin->value(), other) << "the option shows on the action";
            spin->setValue(before);
            spin->trigger();
            EXPECT_EQ(read().toInt(), before) << "the action writes the option";
            break;
        }
        }
    }
    container->setActive(false);
    EXPECT_FALSE(action("sync_palettes")->isEnabled());
}

// The rulers and grids rows of the view's properties set the toggles that
// the menus show, and the rows show what the menus set.
TEST_F(LayoutContainerViewData2DTest, theRulersAndGridsChoicesSetTheTogglesTheMenusShow)
{
    HViewFrame *frame = hostFrame();
    container->setActive(true);
    namespace keys = dataviewoptionkeys;
    const struct
    {
        const char *choice;
        int value;
        QStringList checked;
    } cases[] = {
        {keys::rulers, 9, {"view_rulertop", "view_rulerbottom", "view_rulerleft", "view_rulerright"}},
        {keys::rulers, 4, {"view_rulertop"}},
        {keys::rulers, 0, {}},
        {keys::grids, 3, {"view_gridhorizontal", "view_gridvertical"}},
        {keys::grids, 4, {"view_griddots"}},
        {keys::grids, 0, {}},
    };
    const QStringList toggles = {"view_rulertop",       "view_rulerbottom",  "view_rulerleft", "view_rulerright",
                                 "view_gridhorizontal", "view_gridvertical", "view_griddots"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        Leaf *choice = ViewFrameTest::option(*frame, c.choice);
        ASSERT_NE(choice, nullptr);
        {
            ParamLocker locker;
            ASSERT_TRUE(choice->isEnabled());
            ASSERT_TRUE(choice->setValueFromVariant(uint(c.value)));
        }
        QCoreApplication::processEvents();
        QStringList checked;
        for (const QString &name : toggles) {
            if (action(name.toLatin1().constData())->isChecked())
                checked << name;
        }
        EXPECT_EQ(checked, c.checked);
        ParamLocker locker;
        EXPECT_EQ(choice->integerValue(), c.value);
    }
    action("view_rulerleft")->trigger();
    QCoreApplication::processEvents();
    ParamLocker locker;
    EXPECT_EQ(ViewFrameTest::option(*frame, keys::rulers)->integerValue(), 1) << "the menu's toggle shows in the row";
    container->setActive(false);
}

// Two views with their own top rulers: the action shows the ruler of the
// view that is active, writes only that one, and shows none once no view is.
TEST_F(LayoutContainerViewData2DTest, theOptionsActionsFollowTheActiveView)
{
    HViewFrame *first = hostFrame();
    auto *other = new LayoutContainerViewData2D(window.get(), &window->context());
    auto *second = new HViewFrame;
    second->applyLayoutElement(record(), StLayoutContext(), false);
    other->setHostedWidget(second);
    Leaf *firstRuler = ViewFrameTest::option(*first, dataviewoptionkeys::rulerFlagA);
    Leaf *secondRuler = ViewFrameTest::option(*second, dataviewoptionkeys::rulerFlagA);
    ASSERT_NE(firstRuler, secondRuler);
    {
        ParamLocker locker;
        firstRuler->setValueFromVariant(true);
        secondRuler->setValueFromVariant(false);
    }
    QCoreApplication::processEvents();
    QAction *ruler = action("view_rulertop");
    const auto value = [](Leaf *leaf) {
        ParamLocker locker;
        return leaf->variantValue().toBool();
    };

    container->setActive(true);
    EXPECT_TRUE(ruler->isChecked());
    container->setActive(false);
    other->setActive(true);
    EXPECT_FALSE(ruler->isChecked()) << "the second view's ruler";
    EXPECT_TRUE(ruler->isEnabled());
    ruler->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(value(secondRuler));
    EXPECT_TRUE(value(firstRuler)) << "the inactive view keeps its own";
    {
        ParamLocker locker;
        firstRuler->setValueFromVariant(false);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ruler->isChecked()) << "a change of the inactive view does not show";

    other->setActive(false);
    EXPECT_FALSE(ruler->isChecked());
    EXPECT_FALSE(ruler->isEnabled());
    delete other;
}

TEST_F(LayoutContainerViewData2DTest, zoomReachesTheViewAsWheelTurnsAtTheCentreOfItsWidgetOncePerTrigger)
{
    HViewFrame *frame = hostFrame();
    container->resize(400, 300);
    container->show();
    QCoreApplication::processEvents();
    // A second activation connects nothing twice.
    container->setActive(true);
    container->setActive(true);
    for (const QString &name : kOptionActions)
        EXPECT_EQ(optionReactionsOf(action(name.toLatin1().constData())), 1) << qPrintable(name);
    ASSERT_TRUE(action("view_zoomin")->isEnabled());
    action("view_zoomin")->trigger();
    action("view_zoomout")->trigger();
    EXPECT_TRUE(testView(frame)->wheels.isEmpty()) << "the zoom commands are queued";
    QCoreApplication::processEvents();

    const QRect area = frame->viewWidget()->geometry();
    const QPoint centre(area.width() / 2, area.height() / 2);
    const QList<ContainerTestView::Wheel> &wheels = testView(frame)->wheels;
    ASSERT_EQ(wheels.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wheels[i].position, centre);
        EXPECT_EQ(wheels[i].delta, i == 0 ? 120 : -120);
        EXPECT_EQ(wheels[i].buttons, Qt::NoButton);
        EXPECT_EQ(wheels[i].modifiers, Qt::NoModifier);
        EXPECT_FALSE(wheels[i].spontaneous);
    }
    container->zoomBySteps(3);
    ASSERT_EQ(wheels.size(), 3);
    EXPECT_EQ(wheels[2].delta, 360);

    // Inactive, the commands no longer reach the view.
    container->setActive(false);
    action("view_zoomin")->setEnabled(true);
    action("view_zoomin")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(wheels.size(), 3);

    // A view that does not zoom leaves both commands disabled.
    ContainerTestView::nextZoomCapable() = false;
    container->setHostedWidget(nullptr);
    hostFrame();
    container->setActive(true);
    EXPECT_FALSE(action("view_zoomin")->isEnabled());
    EXPECT_FALSE(action("view_zoomout")->isEnabled());
}

TEST_F(LayoutContainerViewData2DTest, eachDataDimensionOfTheViewGetsAReplayBarUnderIt)
{
    // A layer of another view, which views can be given to read.
    registerCursorKind(1, true, false);
    constexpr int givenLayerId = 7;
    const std::unique_ptr<HViewFrame> source = loadedFrame();
    ASSERT_FALSE(source->view()->cursorManager().addCursor(1, givenLayerId).isEmpty());

    struct Row
    {
        const char *what;
        int viewType;
        bool givenLayer;
        QList<int> axisKinds;
        bool configOnly;
        QList<int> barKinds;
    };
    const Row rows[] = {
        {"two dimensions", 1, false, {3, 5}, false, {3, 5}},
        {"index steps of an A-scan that reads its own layer", 1, false, {6, 8}, false, {6, 8}},
        {"index steps of an A-scan that reads a layer it was given", 1, true, {3, 6, 8}, false, {3}},
        {"index steps of another view that reads a layer it was given", 9, true, {6, 8}, false, {6, 8}},
        {"a configuration-only file", 1, false, {3, 5}, true, {}},
        {"no dimensions", 1, false, {}, false, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        delete container;
        container = new LayoutContainerViewData2D(window.get(), &window->context());
        ContainerTestView::nextAxisKinds() = row.axisKinds;
        auto *frame = new HViewFrame;
        container->setHostedWidget(frame);
        StLayoutContext context;
        context.configOnly = row.configOnly;
        LayoutDocItem element = record(row.viewType);
        element.noSource = !row.givenLayer;
        element.sourceCursorId = row.givenLayer ? givenLayerId : -1;
        container->applyLayoutElement(element, context, false);
        ASSERT_NE(frame->view(), nullptr);
        ASSERT_EQ(frame->view()->ownsDataSource(), !row.givenLayer);

        QList<int> kinds;
        for (AnalysisBar *bar : container->replayBars()) {
            const CursorBarSpec &spec = static_cast<AnalysisBarCursor *>(bar)->description();
            kinds << spec.cursorKind;
            EXPECT_EQ(spec.fileId, fileKey);
            EXPECT_EQ(spec.viewName, frame->view()->dataSourcePath());
            EXPECT_FALSE(bar->playButton()->isHidden() && spec.cursorKind != 5) << "the play button is shown";
        }
        EXPECT_EQ(kinds, row.barKinds);
        auto *box = static_cast<QBoxLayout *>(container->layout());
        ASSERT_EQ(box->count(), 1 + row.barKinds.size());
        EXPECT_EQ(box->itemAt(0)->widget(), frame) << "the bars stand under the view";
    }
    container->setHostedWidget(nullptr);
}

TEST_F(LayoutContainerViewData2DTest, theContextMenuOffersTheViewsOrTheCursorsCommands)
{
    registerCursorKind(1, true, false);
    registerCursorKind(2, true, true);
    HViewFrame *frame = hostFrame();
    container->resize(400, 300);
    container->show();
    QCoreApplication::processEvents();
    addCursor(frame, 1, QRect(10, 10, 20, 20));
    addCursor(frame, 2, QRect(60, 10, 20, 20));
    container->setActive(true);

    const QStringList viewMenu = {"|",
                                  "cursor_all",
                                  "annotation_rectbox",
                                  "|",
                                  "view_exportToCSV",
                                  "view_exportToPNG",
                                  "view_saveReferenceAScan",
                                  "view_saveEnvelopeToRefAScan",
                                  "|",
                                  "layout_splitHor",
                                  "layout_splitVert",
                                  "layout_deleteArea",
                                  "|",
                                  "[&Quick Properties",
                                  "view_rulers",
                                  "view_paletteposition",
                                  "view_palette",
                                  "view_depthAmpl",
                                  "|",
                                  "view_tag",
                                  "view_overlay",
                                  "view_fixedaspectratio",
                                  "|",
                                  "view_rotate",
                                  "]",
                                  "view_viewproperties"};
    const QStringList cursorMenu = {"cursor_all", "annotation_rectbox",   "|", "cursor_link",     "cursor_unlink",
                                    "|",          "cursor_delete",        "|", "cursorprop_lock", "cursorprop_color",
                                    "|",          "view_cursorproperties"};
    const QStringList triggeredCursorMenu = {"cursor_all",
                                             "annotation_rectbox",
                                             "|",
                                             "cursor_link",
                                             "cursor_unlink",
                                             "|",
                                             "cursor_delete",
                                             "|",
                                             "cursorprop_triggeredby",
                                             "cursorprop_lock",
                                             "cursorprop_color",
                                             "|",
                                             "view_cursorproperties"};
    const QStringList annotationMenu = {"cursor_all",      "annotation_rectbox", "|", "annotation_delete",    "|",
                                        "cursorprop_lock", "cursorprop_color",   "|", "view_cursorproperties"};
    struct Row
    {
        const char *what;
        QPoint point;
        bool triggerSource;
        QStringList entries;
    };
    const Row rows[] = {
        {"empty space", QPoint(150, 100), false, viewMenu},
        {"a cursor", QPoint(20, 20), false, cursorMenu},
        // The triggering source's command comes first while it is enabled.
        {"a cursor with a triggering source", QPoint(20, 20), true, triggeredCursorMenu},
        {"an annotation", QPoint(70, 20), false, annotationMenu},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        action("cursorprop_triggeredby")->setEnabled(row.triggerSource);
        EXPECT_EQ(menuAt(frame, row.point), row.entries);
    }
    EXPECT_EQ(container->findChildren<QMenu *>().size(), 0) << "the menu goes when it closes";
}

TEST_F(LayoutContainerViewData2DTest, eachCursorCommandReachesTheViewOncePerTriggerWhileActive)
{
    QStringList journal;
    for (int kind : {1, 3, 4, 5, 6, 10}) {
        HViewCursorManager::registerKind(kind, [kind, &journal](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, kind, true, false, &journal);
        });
    }
    HViewCursorManager::registerKind(
        6,
        [&journal](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, 6, true, true, &journal);
        },
        HViewCursorManager::Form::annotation);
    HViewFrame *frame = hostFrame();
    HViewCursorManager &cursors = frame->view()->cursorManager();
    const int before = cursors.count();
    // Twice: a second activation connects nothing twice.
    container->setActive(true);
    container->setActive(true);

    struct Row
    {
        const char *action;
        int kind;
        bool annotation;
    };
    const Row rows[] = {
        {"cursor_cartesian", 1, false}, {"cursor_angular", 3, false}, {"cursor_freehand", 4, false},
        {"cursor_gate", 5, false},      {"cursor_rectbox", 6, false}, {"annotation_rectbox", 6, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.action);
        const int count = cursors.count();
        journal.clear();
        QAction *command = action(row.action);
        command->setEnabled(true);
        command->trigger();
        EXPECT_EQ(cursors.count(), count) << "the command is queued";
        QCoreApplication::processEvents();
        ASSERT_EQ(cursors.count(), count + 1);
        EXPECT_EQ(cursors.cursorAt(count)->kind(), row.kind);
        EXPECT_EQ(cursors.cursorAt(count)->isAnnotation(), row.annotation);
        EXPECT_TRUE(journal.contains(QStringLiteral("deselect ") + cursors.cursorAt(count)->id()))
            << "the new cursor is not left selected";
    }
    // Outside the action group, the frame extractor comes only by a direct call.
    container->slotCursorActionTriggered(action("cursor_frameextractor"));
    ASSERT_EQ(cursors.count(), before + 7);
    EXPECT_EQ(cursors.cursorAt(before + 6)->kind(), 10);

    // Delete removes the selected cursor.
    cursors.selectCursorAt(-1);
    action("cursor_delete")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(cursors.count(), before + 6);
    EXPECT_TRUE(takePendingUserMessages().isEmpty());

    // A view at its maximum refuses the next cursor, and the user is told.
    while (cursors.count() < HViewCursorManager::maxCursors)
        ASSERT_FALSE(cursors.addCursor(1, -1).isEmpty());
    action("cursor_cartesian")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("already holds 61 cursors")));
    EXPECT_EQ(cursors.count(), HViewCursorManager::maxCursors);
    const QList<UserMessage> told = takePendingUserMessages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].icon, UserMessage::Warning);
    EXPECT_EQ(told[0].title, QStringLiteral("Unable to add cursor"));
    EXPECT_EQ(told[0].text, QStringLiteral("You have reached the maximum number of cursors."));
    finishUserMessage(userMessageDigest(told[0]));

    // Inactive, the commands no longer reach the view.
    container->setActive(false);
    cursors.selectCursorAt(-1);
    action("cursor_delete")->setEnabled(true);
    action("cursor_delete")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(cursors.count(), HViewCursorManager::maxCursors);
}

TEST_F(LayoutContainerViewData2DTest, theHyperbolicAndAngularBoxCommandsReachTheViewsOwnOperations)
{
    HViewFrame *frame = hostFrame();
    container->setActive(true);
    for (const char *name : {"cursor_hyperbolic", "cursor_angularbox"}) {
        SCOPED_TRACE(name);
        action(name)->setEnabled(true);
        action(name)->trigger();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(testView(frame)->addedOwnCursors,
              (QStringList{QStringLiteral("hyperbolic -1"), QStringLiteral("angular box -1")}));
    // The base view makes neither: the user hears of the maximum, once for
    // both, as the message service drops a repeated one.
    const QList<UserMessage> told = takePendingUserMessages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, QStringLiteral("You have reached the maximum number of cursors."));
    finishUserMessage(userMessageDigest(told[0]));
}

TEST_F(LayoutContainerViewData2DTest, closingAViewThatOthersWereExtractedFromAsksOnceAndNoKeepsItOpen)
{
    UserMessagePresenter *saved = userMessagePresenter();
    ASSERT_TRUE(installWidgetMessagePresenter());
    registerCursorKind(5, true, false);
    HViewFrame *frame = hostFrame();
    HViewCursorManager &cursors = frame->view()->cursorManager();
    std::vector<std::unique_ptr<HViewFrame>> extracted;
    for (int i = 0; i < 2; ++i)
        extracted.push_back(extractedFrom(frame, cursors.addCursor(5, -1)));
    // A view of its own layer is not extracted from it.
    const std::unique_ptr<HViewFrame> unrelated = loadedFrame();
    EXPECT_EQ(container->extractedViewCount(), 2);

    QSignalSpy closing(container, &LayoutItem::signalCloseEvent);
    QToolButton *closeButton = container->menuBar()->closeButton();
    const struct
    {
        const char *what;
        int answer; // 0: no question
        bool force;
        bool closes;
    } cases[] = {
        {"no", UserMessage::No, false, false},
        {"yes", UserMessage::Yes, false, true},
        {"forced", 0, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        closing.clear();
        QuestionAnswer answer(c.answer ? c.answer : int(UserMessage::No));
        if (c.force)
            container->slotCloseEvent(true);
        else
            closeButton->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(answer.asked, c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(answer.title, QStringLiteral("Closing view"));
            EXPECT_EQ(answer.text,
                      QStringLiteral("2 views is/are extracted from this view. The extracted view(s) "
                                     "will be closed at the same time. Do you want to continue?"));
            EXPECT_EQ(answer.defaultButton, int(UserMessage::No));
        }
        ASSERT_EQ(closing.count(), c.closes ? 1 : 0);
        if (c.closes)
            EXPECT_EQ(closing.first().first().toBool(), c.force);
        else
            EXPECT_TRUE(closeButton->isEnabled()) << "the close button takes the next press";
    }
    // A pane asks the same before it takes a drop over the view.
    {
        QuestionAnswer answer(UserMessage::No);
        EXPECT_FALSE(container->acceptsLayoutDrop());
        EXPECT_EQ(answer.asked, 1);
    }

    // Without extracted views nothing is asked.
    extracted.clear();
    EXPECT_EQ(container->extractedViewCount(), 0);
    closing.clear();
    QuestionAnswer none(UserMessage::No);
    closeButton->setEnabled(true);
    closeButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(none.asked, 0);
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(container->acceptsLayoutDrop());
    setUserMessagePresenter(saved);
}

TEST_F(LayoutContainerViewData2DTest, theViewsOptionsAskForTheScanZoomBarDirectlyUnderTheView)
{
    const struct
    {
        const char *what;
        bool asked;
        bool configOnly;
        bool shown;
    } cases[] = {
        {"asked for", true, false, true},
        {"not asked for", false, false, false},
        {"asked for in a configuration-only file", true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        delete container;
        container = new LayoutContainerViewData2D(window.get(), &window->context());
        ContainerTestView::nextAxisKinds() = {3, 5};
        auto *frame = new HViewFrame;
        container->setHostedWidget(frame);
        LayoutDocItem element = record();
        // The pane's record holds the view's options, as a saved layout does.
        element.content = QDomDocument(LayoutDocItem::contentTypeName());
        ASSERT_TRUE(element.content.setContent(
            QStringLiteral("<options><scanZoomBar value=\"%1\"/></options>").arg(c.asked ? "true" : "false")));
        StLayoutContext context;
        context.configOnly = c.configOnly;
        container->applyLayoutElement(element, context, false);
        ASSERT_NE(frame->view(), nullptr);
        ScanZoomBar *bar = container->scanZoomBar();
        ASSERT_EQ(bar != nullptr, c.shown);
        if (!bar)
            continue;
        EXPECT_EQ(bar->fileId(), fileKey);
        EXPECT_EQ(bar->viewKey(), frame->view()->viewKey());
        auto *box = static_cast<QBoxLayout *>(container->layout());
        ASSERT_EQ(box->count(), 4);
        EXPECT_EQ(box->itemAt(0)->widget(), frame);
        EXPECT_EQ(box->itemAt(1)->widget(), bar) << "directly under the view, above the replay bars";
        EXPECT_EQ(container->replayBars().size(), 2);
        for (bool active : {true, false}) {
            container->setActive(active);
            EXPECT_EQ(bar->isHighlighted(), active);
        }
    }
    container->setHostedWidget(nullptr);
}

TEST_F(LayoutContainerViewData2DTest, theContextMenuOffersFirstTheViewsThatCanBeExtractedThere)
{
    registerCursorKind(HView::angularCursorKind, true, false);
    registerCursorKind(HView::rectangleBoxCursorKind, true, true);
    int scanKind = 0;
    {
        ParamLocker locker;
        scanKind = static_cast<KindTaggedNode *>(file->configRoot()->scans()->child(scanKey))->scanKind();
    }
    ASSERT_FALSE(scanKind == 1 || scanKind == 2 || scanKind == 5) << "an A-scan of this scan offers no extraction";
    const QStringList newCursor = {"[Extract From -- new cursor", "A-Scan", "B-Scan", "Top View", "End View", "]"};
    const QStringList angular = {"[Extract From -- current cursor", "A-Scan", "B-Scan", "]"};
    struct Row
    {
        const char *what;
        int viewType;
        QPoint point;
        QStringList extraction;
        const char *then;
    };
    const Row rows[] = {
        {"empty space of a sector view", 0, QPoint(150, 100), newCursor, "|"},
        {"an angular cursor of a sector view", 0, QPoint(20, 20), angular, "cursor_all"},
        {"an annotation box of a sector view", 0, QPoint(70, 20), {}, "cursor_all"},
        {"an A-scan of a scan of another kind", 1, QPoint(150, 100), {}, "|"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        container->setHostedWidget(nullptr);
        HViewFrame *frame = hostFrame(row.viewType);
        container->resize(400, 300);
        container->show();
        QCoreApplication::processEvents();
        addCursor(frame, HView::angularCursorKind, QRect(10, 10, 20, 20));
        addCursor(frame, HView::rectangleBoxCursorKind, QRect(60, 10, 20, 20));
        const QStringList shown = menuAt(frame, row.point);
        ASSERT_GT(shown.size(), row.extraction.size());
        EXPECT_EQ(shown.mid(0, row.extraction.size()), row.extraction);
        EXPECT_EQ(shown.at(row.extraction.size()), QLatin1String(row.then)) << "then the cursor or view menu";
    }
}

TEST_F(LayoutContainerViewData2DTest, anExtractionWhoseViewTypeCannotBeMadeIsListedDisabled)
{
    // The B-scan entry asks for a view type without a class of its own.
    ViewTypeRegistry::registerCreator(SecondMetalPathViewType, ViewTypeRegistry::Creator());
    HViewFrame *frame = hostFrame(SceneViewType);
    container->resize(400, 300);
    container->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(extractionEntriesAt(frame, QPoint(150, 100)),
              (QStringList{"A-Scan", "B-Scan (disabled)", "Top View", "End View"}));
}

TEST_F(LayoutContainerViewData2DTest, aViewWhoseFileIsGoneIsLoggedAndNoExceptionLeavesTheHandlers)
{
    registerCursorKind(1, true, false);
    HViewFrame *frame = hostFrame();
    container->resize(400, 300);
    container->show();
    QCoreApplication::processEvents();
    addCursor(frame, 1, QRect(10, 10, 20, 20));
    frame->setFileId(QStringLiteral("closedFile"));

    const std::string activation = loggedText(3, [&] { container->setActive(true); });
    EXPECT_NE(activation.find("Exception received in ActiveViewOptions::followView : "), std::string::npos)
        << activation;
    EXPECT_EQ(enabledOf(kViewActions), QStringList()) << "nothing was enabled";
    EXPECT_EQ(enabledOf(kOptionActions), QStringList()) << "no option is shown";

    QStringList shown;
    const std::string menu = loggedText(3, [&] { shown = menuAt(frame, QPoint(20, 20)); });
    EXPECT_NE(menu.find("Exception received in LayoutContainerViewData2D::contextMenuEvent : "), std::string::npos)
        << menu;
    EXPECT_EQ(shown, QStringList{"no menu"});

    const std::string command =
        loggedText(3, [&] { container->slotCursorActionTriggered(action("cursor_cartesian")); });
    EXPECT_NE(command.find("Session invalid received in LayoutContainerViewData2D::slotCursorActionTriggered"),
              std::string::npos)
        << command;
    EXPECT_EQ(frame->view()->cursorManager().count(), 1);

    int count = -1;
    const std::string closing = loggedText(3, [&] { count = container->extractedViewCount(); });
    EXPECT_NE(closing.find("Exception received in LayoutContainerViewData2D::extractedViewCount : "), std::string::npos)
        << closing;
    EXPECT_EQ(count, 0);
}

TEST_F(LayoutContainerViewData2DTest, aViewStructureWithoutItsViewTakesNoCursorCommand)
{
    {
        ParamLocker locker;
        file->liveDataSource()->views()->createElement(QStringLiteral("unshown"), DataViewParams::typeName());
    }
    auto *item = new LayoutItem;
    item->setFileId(fileKey);
    item->setId(QStringLiteral("unshown"));
    container->setHostedWidget(item);
    container->setActive(true);
    // Its options are shown: a change of one reaches its action.
    const auto topRuler = [this] {
        auto *params =
            dynamic_cast<DataViewParams *>(file->liveDataSource()->views()->child(QStringLiteral("unshown")));
        return qobject_cast<Leaf *>(params->options()->child(QLatin1String(dataviewoptionkeys::rulerFlagA)));
    };
    bool shown = false;
    {
        ParamLocker locker;
        ASSERT_NE(topRuler(), nullptr);
        shown = !topRuler()->variantValue().toBool();
        topRuler()->setValueFromVariant(shown);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(action("view_rulertop")->isChecked(), shown);
    {
        ParamLocker locker;
        EXPECT_EQ(action("view_rulertop")->isEnabled(), topRuler()->isEnabled());
    }
    EXPECT_FALSE(action("cursor_delete")->isEnabled()) << "no view, no cursor commands";
    const std::string command =
        loggedText(3, [&] { container->slotCursorActionTriggered(action("cursor_cartesian")); });
    EXPECT_NE(command.find("No hviewPtr in LayoutContainerViewData2D::slotCursorActionTriggered"), std::string::npos)
        << command;
}

TEST_F(LayoutContainerViewData2DTest, theViewFramesContainerIsMadeByItsNameWithItsTitle)
{
    // Beside the window's other pane types, as start-up registers it.
    LayoutContainerViewData2D::registerContainerType();
    HViewFrame item;
    std::unique_ptr<LayoutItemContainer> made(LayoutContainerFactory::create(item.containerType()));
    auto *frame = qobject_cast<LayoutContainerViewData2D *>(made.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->menuBar()->titleText(), QStringLiteral(" View Data 2D "));
}

// The messages posted since the last call, forgotten by the queue.
QList<UserMessage> takePostedMessages()
{
    const QList<UserMessage> messages = takePendingUserMessages();
    for (const UserMessage &message : messages)
        finishUserMessage(userMessageDigest(message));
    return messages;
}

TEST_F(LayoutContainerViewData2DTest, theCsvActionAsksForTheFileAndHasTheViewExportThereOrSaysWhyNot)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("view.csv"));
    struct Case
    {
        const char *what;
        int viewType;
        QString said;
        QString logged;
    };
    const Case cases[] = {
        {"a view type with an export that writes nothing", HViewTango::typeId, QStringLiteral("were not written"),
         QStringLiteral("does not export to %1").arg(path)},
        {"a view type without an export", TestView::testViewType, QStringLiteral("has no CSV export"), QString()},
    };
    registerBuiltViewType(BeamTopTableViewType);
    registerBuiltViewType(BeamTopViewType);
    {
        hmi::param::ParamLocker locker;
        ASSERT_TRUE(putReceivingProbeOnAWedge(static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0))));
    }
    // The program's exporters, as the start-up installs them.
    installDataExporters();
    const auto removeExporters = qScopeGuard([] {
        for (int role = 0; role < ViewDataExport::roleCount; ++role)
            ViewDataExport::setMaker(ViewDataExport::Role(role), ViewDataExport::Maker());
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HViewFrame *frame = hostFrame(c.viewType);
        container->setActive(true);
        ASSERT_TRUE(action("view_exportToCSV")->isEnabled());
        takePostedMessages();
        SeenFileDialog seen;
        answerNextFileDialog(path, &seen);
        action("view_exportToCSV")->trigger();
        // The frame's number + 1, the file's base name, the scan's text and
        // the type's name, "/" made "-".
        QStringList parts{QString::number(frame->frameNumber() + 1), QFileInfo(file->filePath()).completeBaseName()};
        {
            hmi::param::ParamLocker locker;
            if (!frame->view()->scanKey().isEmpty())
                parts << file->configRoot()->scans()->child(frame->view()->scanKey())->displayText();
        }
        parts << hmi::param::EnumTypeRegistry::labels(qMetaTypeId<ThirtyFourWayChoice>())
                     ->value(c.viewType)
                     .replace(QLatin1Char('/'), QLatin1Char('-'));
        QList<UserMessage> messages;
        ASSERT_TRUE(waitUntil([&messages] {
            messages += takePostedMessages();
            return !messages.isEmpty();
        }));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().text.contains(c.said)) << qPrintable(messages.first().text);
        EXPECT_TRUE(messages.first().text.contains(path)) << qPrintable(messages.first().text);
        if (!c.logged.isEmpty()) {
            EXPECT_TRUE(tookLoggedError(c.logged));
        }
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(seen.caption, QStringLiteral("Save to CSV file"));
        EXPECT_EQ(seen.filters, QStringList{QStringLiteral("*.csv")});
        if (c.viewType == HViewTango::typeId) {
            EXPECT_EQ(seen.proposedName, parts.join(QLatin1Char('_')) + QStringLiteral(".csv"));
        }
        container->setActive(false);
    }
    // Without the exporter that the view asks for, there is nothing to
    // trigger.
    ViewDataExport::setMaker(ViewDataExport::ImageData, ViewDataExport::Maker());
    hostFrame(HViewTango::typeId);
    container->setActive(true);
    EXPECT_FALSE(action("view_exportToCSV")->isEnabled());
    container->setActive(false);
    AppSettings::instance().remove(QStringLiteral("lastdirectorycsv"));
}

} // namespace
