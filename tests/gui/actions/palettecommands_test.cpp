// The palette commands of a window: the palettes dialog opens on the active
// 2D view's palette and makes that view repaint afterwards, or on the
// default palette and marks nothing while a 3D view or no view is active,
// and the repaint asks nothing about spreading the palette;
// the synchronisation asks first and changes nothing unless answered Yes.
#include "gui/actions/activeobjects.h"
#include "gui/actions/activeviewoptions.h"
#include "gui/actions/palettesdialogreaction.h"
#include "gui/actions/syncpalettesreaction.h"
#include "gui/actions/viewoptionreaction.h"
#include "gui/palettes/palettesdialog.h"
#include "gui/palettes/palettesyncprompter.h"

#include "layout/items/layoutitem.h"

#include "views/framework/paletteregistry.h"
#include "views/framework/palettesync.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/preferences.h"
#include "config/preferencesbase.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "common/boxdriver.h"
#include "common/paramtreefixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

using hmi::param::Leaf;
using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

// Runs the palettes dialog and the synchronisation command against a file of three 2D views and
// one 3D view, and checks which palettes change and which views are told to repaint. The fixture
// builds the parameter tree and keeps the palette leaf and id of each 2D view in order of
// creation; activate() switches the active view, from which the reactions take their target. Both
// tests compare the three palette names with an expected list: index 0 is the weld view, 1 the
// other view of its kind, 2 the depth view.
const QString kDefault = QStringLiteral("Rainbow");
const QString kWeld = QStringLiteral("Palette commands weld");

// A file with two 2D views of the ordinary palette kind, one of the depth
// kind, and a 3D view; the first paints the weld palette.
class PaletteCommandsTest : public ParamTreeTest
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(installWidgetMessagePresenter()); }
    static void TearDownTestSuite() { setUserMessagePresenter(nullptr); }

    void SetUp() override
    {
        ParamTreeTest::SetUp();
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        // The registry outlives a single test, so TearDown removes this record again by its name.
        PaletteRecord weld;
        weld.name = kWeld;
        weld.colorPoints = {{0.0, Qt::black}, {1.0, Qt::white}};
        paletteRegistry().insert(weld);
        // Held to the end of SetUp, so the default palette, the file and its views are all written
        // under this one lock.
        ParamLocker locker;
        dynamic_cast<PreferencesBase *>(root()->child(QStringLiteral("prefs")))->defaultPalette()->setVariant(kDefault);
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        // Views 0 and 1 share a kind, which gives the synchronisation one view to change; view 2
        // has another kind and must be left alone.
        for (int kind : {AmplitudePaletteKind, AmplitudePaletteKind, DepthPaletteKind}) {
            auto *view =
                static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
            qobject_cast<Leaf *>(view->options()->child(QLatin1String(keys::depthAmplitude)))
                ->setValueFromVariant(uint(kind));
            Leaf *palette = qobject_cast<Leaf *>(view->options()->child(QLatin1String(keys::palette)));
            dynamic_cast<hmi::param::ShownOption &>(*palette).setShown(true);
            // The list is empty on the first pass only, so view 0 gets the weld palette and views
            // 1 and 2 the default one.
            palette->setVariant(palettes.empty() ? kWeld : kDefault);
            palettes.push_back(palette);
            dataViewIds.push_back(view->objectName());
        }
        view3dId = file->liveDataSource()->views()->append(View3DParams::typeName())->objectName();
        // Committed before the watch below starts, so that the palettes chosen during setup are
        // settled by then.
        hmi::param::ParamSys::commitOrRejectPending();
        // The cast relies on the palette leaf lying two levels below its view: leaf, options,
        // view.
        for (Leaf *palette : palettes)
            watchPaletteForSync(static_cast<DataViewParams *>(palette->parentParam()->parentParam()));
    }

    void TearDown() override
    {
        // Events still queued are delivered while the file and the preferences exist, and any
        // warning they raise is caught by the next check.
        QCoreApplication::processEvents();
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
        paletteRegistry().remove(kWeld);
        // The synchronisation object goes before the file list and the preferences, and the base
        // class's tree goes last.
        PaletteSync::deleteInstance();
        destroyFileList();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    // Makes the item of the view id the active view (none for an empty id).
    void activate(const QString &viewId)
    {
        // The previous item is destroyed while it may still be the active view. An empty id leaves
        // the pointer null, which makes no view active.
        item.reset();
        if (!viewId.isEmpty()) {
            item.reset(new LayoutItem);
            item->setFileId(file->objectName());
            item->setId(viewId);
        }
        active.setActiveView(item.get());
    }

    std::vector<QString> names() const
    {
        ParamLocker locker;
        std::vector<QString> found;
        for (const Leaf *palette : palettes)
            found.push_back(palette->valueText());
        return found;
    }

    FileNode *file = nullptr;
    std::vector<Leaf *> palettes;
    std::vector<QString> dataViewIds;
    QString view3dId;
    // The order of these members matters: the options are built from the active objects, and the
    // item, declared last, is destroyed while the active objects still exist.
    hmi::gui::ActiveObjects active;
    hmi::gui::ActiveViewOptions *options = new hmi::gui::ActiveViewOptions(active);
    std::unique_ptr<LayoutItem> item;
};

TEST_F(PaletteCommandsTest, theDialogOpensOnTheActive2DViewsPaletteAndMarksOnlyThatView)
{
    QWidget window;
    QAction action(QStringLiteral("Palette Editor"), nullptr);
    auto *reaction = new hmi::gui::PalettesDialogReaction(&action, active, *options, window);
    // No view is active yet, and the command is enabled all the same, since it can open on the
    // default palette.
    EXPECT_TRUE(action.isEnabled());
    const struct
    {
        const char *what;
        QString viewId;
        QString selected;
        // The number of affected signals expected from each 2D view's palette leaf: {1, 0, 0}
        // means that view 0 alone was marked, and once.
        std::vector<int> told;
    } cases[] = {
        {"a 2D view", dataViewIds[0], kWeld, {1, 0, 0}},
        {"a 3D view", view3dId, kDefault, {0, 0, 0}},
        {"no view", QString(), kDefault, {0, 0, 0}},
    };
    // Counted over all the cases without a reset, so the check for 0 in a later case covers the
    // earlier ones too.
    int relayed = 0;
    QObject::connect(PaletteSync::instance(), &PaletteSync::viewPaletteChanged, &window, [&relayed] { ++relayed; });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        activate(c.viewId);
        std::vector<int> told(palettes.size(), 0);
        std::vector<QMetaObject::Connection> connections;
        for (std::size_t i = 0; i < palettes.size(); ++i)
            connections.push_back(
                QObject::connect(palettes[i], &hmi::param::Param::affected, [&told, i] { ++told[i]; }));
        QString shown;
        QString objectName;
        QWidget *parent = nullptr;
        QTimer poll;
        // The dialog is modal, so it has to be read and closed from a timer started before the
        // trigger. A tick that finds no palettes dialog does nothing and waits for the next.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<PalettesDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the dialog closes, so that no later tick handles the same dialog
            // again.
            poll.stop();
            shown = dialog->findChild<QComboBox *>(QStringLiteral("paletteList"))->currentData().toString();
            objectName = dialog->objectName();
            parent = dialog->parentWidget();
            dialog->close();
        });
        poll.start(10);
        action.trigger();
        // The text is filled only by the timer's handler, so this wait holds whether the trigger
        // runs the dialog at once or from the event loop.
        ASSERT_TRUE(processEventsUntil([&shown] { return !shown.isEmpty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, c.selected);
        EXPECT_EQ(objectName, QStringLiteral("palettesDialog"));
        EXPECT_EQ(parent, &window);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(relayed, 0) << "the repaint is no new choice of palette";
        EXPECT_EQ(names(), std::vector<QString>({kWeld, kDefault, kDefault}));
        // The handlers refer to this pass's counters, so they are cut off before the counters go
        // out of scope.
        for (const auto &connection : connections)
            QObject::disconnect(connection);
    }
    delete reaction;
}

TEST_F(PaletteCommandsTest, synchronisationAsksFirstAndOnlyYesGivesThePaletteToTheViewsOfItsKind)
{
    PaletteSyncPrompter prompter;
    QAction action(QStringLiteral("Synchronize Palettes..."), nullptr);
    const hmi::gui::ViewOptionReaction::Row row{"sync_palettes", keys::palette};
    new hmi::gui::SyncPalettesReaction(&action, active, *options, row, prompter);
    activate(dataViewIds[0]);
    ASSERT_TRUE(action.isEnabled());
    // The cases share one state, so their order matters: the two refusals come first and must
    // leave the names as they were, and Yes comes last because it gives view 1 the weld palette.
    // View 2 keeps the default throughout, being of another kind.
    const struct
    {
        const char *what;
        BoxDriver::Handler answer;
        std::vector<QString> expected;
    } cases[] = {
        {"No", BoxDriver::clicking(QMessageBox::No), {kWeld, kDefault, kDefault}},
        {"closed", [](QMessageBox *box) { box->close(); }, {kWeld, kDefault, kDefault}},
        {"Yes", BoxDriver::clicking(QMessageBox::Yes), {kWeld, kWeld, kDefault}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new driver for each case, so that exactly one box is expected in its record.
        BoxDriver driver;
        driver.setHandler(c.answer);
        action.trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(driver.seen().size(), 1);
        EXPECT_TRUE(driver.seen()[0].text.contains(kWeld));
        EXPECT_EQ(driver.seen()[0].title, QStringLiteral("Palettes synchronization."));
        // With No as the default button, an Enter pressed without reading changes nothing.
        EXPECT_EQ(driver.seen()[0].defaultButton, int(QMessageBox::No));
        EXPECT_EQ(names(), c.expected);
    }
    // Without a 2D view the command is off.
    activate(view3dId);
    EXPECT_FALSE(action.isEnabled());
}

} // namespace
