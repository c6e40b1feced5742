// Switching the active frame between the 2D containers of two sheets: the
// one deactivated drops its bindings and disables the window's view and
// cursor actions, the other binds its view's options to them. Beside making
// and deleting the seventeen binders of one view alone ("binders").
#include "bench/app_benchapplication.h"
#include "bench/benchsize.h"
#include "bench/document_benchfiles.h"
#include "bench/support_interleaved.h"

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/window/actionsqln.h"
#include "app/window/quillonmainwindow.h"

#include "gui/actions/cursorpropertyactionbinder.h"
#include "gui/actions/viewoptionreaction.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"

#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlocker.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include <memory>
#include <vector>

namespace container_switch_bench {

// Puts two views of one file into two panes of one window and times handing the active state from
// one pane to the other. Set-up and tear-down mirror each other: file and views, factories,
// window, then the same in reverse.
void BM_ContainerSwitchBesideBinders(benchmark::State &state)
{
    if (!app_bench::ensureWidgetApplication()) {
        state.SkipWithError("widgets need a QApplication, and another benchmark made a plain application");
        return;
    }
    // Called for its effect alone: the shared tree of open files must exist before fileList() is
    // used, and it takes the application made above.
    BenchFiles::get();
    FileNode *file = nullptr;
    DataViewParams *views[2] = {};
    {
        // The lock covers making the file and its views, and is released before the window is
        // built.
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        for (int i = 0; i < 2; ++i)
            views[i] = static_cast<DataViewParams *>(file->liveDataSource()->views()->createElement(
                QStringLiteral("view%1").arg(i), DataViewParams::typeName()));
    }
    // The window's sheet is made of these.
    LayoutItemFactory::init();
    LayoutItemDefault::registerItemType();
    LayoutContainerFactory::init();
    LayoutFrame::registerContainerType();
    {
        // The window goes at the end of this scope, before the factories are released and before
        // the file whose views its panes show is removed.
        QuillonMainWindow window(nullptr, QStringLiteral("MainWindow_0"), QString());
        LayoutContainerViewData2D *panes[2] = {};
        for (int i = 0; i < 2; ++i) {
            panes[i] = new LayoutContainerViewData2D(&window, &window.context());
            auto *item = new LayoutItem;
            // File id and view id together name the view, so both are set before the pane receives
            // the item.
            item->setFileId(file->objectName());
            item->setId(views[i]->objectName());
            panes[i]->setHostedWidget(item);
        }
        // Each round starts by deactivating the active pane, so one must be active before the
        // first.
        panes[0]->setActive(true);
        int active = 0;
        support_bench::timeAgainstBaselines(
            state,
            [&] {
                // One round is one switch, and the state carries over: the first deactivates pane
                // 0, computes 1 - 0 = 1 and activates pane 1, the second goes back. Deactivating
                // first means the two are not active together.
                panes[active]->setActive(false);
                active = 1 - active;
                panes[active]->setActive(true);
            },
            {{"binders",
              [&] {
                  // Declared before the locker and so destroyed after it: the binders are made
                  // under the lock and deleted once it is released, both within the timed call.
                  std::vector<std::unique_ptr<hmi::gui::CursorPropertyActionBinder>> binders;
                  hmi::param::ParamLocker locker;
                  DataViewOptions *options = views[0]->options();
                  for (const hmi::gui::ViewOptionReaction::Row &row : hmi::gui::ViewOptionReaction::rows())
                      binders.emplace_back(
                          new hmi::gui::CursorPropertyActionBinder(options->child(QLatin1String(row.option)),
                                                                   window.actions().action(QLatin1String(row.action))));
              }}},
            bench_size::pick(500, 1));
        // Which pane is still active depends on the number of rounds, hence the index. Events
        // still queued are then handled while window and panes exist.
        panes[active]->setActive(false);
        QCoreApplication::processEvents();
    }
    LayoutContainerFactory::release();
    LayoutItemFactory::release();
    hmi::param::ParamLocker locker;
    fileList()->remove(file);
}
// Fixed at one iteration: otherwise the library would call the function repeatedly to find a
// count, set-up included, while the rounds are left to timeAgainstBaselines().
BENCHMARK(BM_ContainerSwitchBesideBinders)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace container_switch_bench
