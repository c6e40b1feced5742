// The window's palette questions: a view given another palette while another
// view of its file shows a palette of that kind asks, once, whether every
// view of the kind gets it; the answer reaches the views. The palette
// commands open the dialog over the window and ask before synchronising.
#include "windowfixture.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "document/live/livedatasource.h"

#include "views/framework/palettesync.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "gui/actions/syncpalettesreaction.h"
#include "gui/palettes/palettesdialog.h"

#include "common/boxdriver.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <vector>

namespace {

class MainWindowPalettesTest : public WindowFixture
{
protected:
    void TearDown() override
    {
        // Pending events run while the PaletteSync instance still exists; it is deleted next,
        // before the base class takes down the window.
        processEventsFor(20);
        PaletteSync::deleteInstance();
        WindowFixture::TearDown();
    }
};

TEST_F(MainWindowPalettesTest, aViewsNewPaletteAsksOnceToGiveItToTheOtherViewsOfItsKind)
{
    std::vector<hmi::param::Leaf *> palettes;
    {
        // The lock is confined to this block, so it is released before the test runs the event
        // loop.
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        for (int i = 0; i < 2; ++i) {
            auto *view =
                static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
            auto *palette =
                qobject_cast<hmi::param::Leaf *>(view->options()->child(QLatin1String(dataviewoptionkeys::palette)));
            // The cast to a reference throws std::bad_cast if the palette leaf is no ShownOption,
            // so a wrong type cannot go unnoticed.
            dynamic_cast<hmi::param::ShownOption &>(*palette).setShown(true);
            palette->setVariant(QStringLiteral("start"));
            palettes.push_back(palette);
        }
        // The "start" values are committed before the watches are set, which leaves the later
        // "weld" as the change to ask about.
        hmi::param::ParamSys::commitOrRejectPending();
        // Two steps up, from the leaf over the options to the view; the static_cast relies on
        // exactly this nesting.
        for (hmi::param::Leaf *palette : palettes)
            watchPaletteForSync(static_cast<DataViewParams *>(palette->parentParam()->parentParam()));
    }
    BoxDriver driver;
    // Set before the palette changes, so the box finds its answer waiting.
    driver.setHandler(BoxDriver::clickingRole(QMessageBox::AcceptRole));
    {
        hmi::param::ParamLocker locker;
        palettes[0]->setVariant(QStringLiteral("weld"));
        hmi::param::ParamSys::commitOrRejectPending();
    }
    ASSERT_TRUE(processEventsUntil([&driver] { return !driver.seen().isEmpty(); }));
    // Waits on after the first box, so that a second question would be counted and break the check
    // for one.
    processEventsFor(50);
    ASSERT_EQ(driver.seen().size(), 1);
    EXPECT_TRUE(driver.seen()[0].text.contains(QStringLiteral("weld")));
    hmi::param::ParamLocker locker;
    // This view was left at "start" by the test itself, so "weld" can only have come through the
    // accepted answer.
    EXPECT_EQ(palettes[1]->valueText(), QStringLiteral("weld"));
}

TEST_F(MainWindowPalettesTest, thePaletteCommandsHaveTheirReceivers)
{
    QAction *editor = window->actions().action(QStringLiteral("edit_palettes"));
    ASSERT_TRUE(editor->isEnabled());
    QWidget *parent = nullptr;
    QTimer poll;
    // Polled from a timer, because a modal dialog may hold trigger() until it is closed.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<PalettesDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        // Read before close(), while the dialog surely exists. Null also means "not seen yet", so
        // a dialog without a parent would fail the wait below.
        parent = dialog->parentWidget();
        dialog->close();
    });
    poll.start(10);
    editor->trigger();
    ASSERT_TRUE(processEventsUntil([&parent] { return parent != nullptr; }));
    EXPECT_EQ(parent, window.get());
    // The reaction has to be a direct child of the action.
    EXPECT_NE(window->actions()
                  .action(QStringLiteral("sync_palettes"))
                  ->findChild<hmi::gui::SyncPalettesReaction *>(QString(), Qt::FindDirectChildrenOnly),
              nullptr);
}

} // namespace
