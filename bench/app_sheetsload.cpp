// The stored sheets of a file loaded into a window's tab widget: 16 sheets
// of 24 empty panes (four columns of six stacked panes), from a layout
// already read, each pane an empty item in its frame. Beside building the
// same 16 tabs of nested QSplitters with a QLabel in each pane. Each call
// ends with the events it posted delivered, as the event loop would.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"

#include "param/core/paramsys.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QSplitter>

namespace sheets_load_bench {

constexpr int kSheets = 16;
constexpr int kColumns = 4;
constexpr int kRows = 6;

// The documents of a file's stored sheets, as a sheet of that shape writes
// them.
LayoutContext storedSheets()
{
    Sheet shape(nullptr, QStringLiteral("shape"));
    ChildSheet *column = &shape.tree().root();
    for (int c = 1; c < kColumns; ++c) {
        column->split(Qt::Horizontal);
        column = column->secondChild();
    }
    QList<ChildSheet *> columns;
    for (LayoutTree<UTChildSheet>::LeafIterator it(shape.tree()); !it.atEnd(); ++it)
        columns << it.current();
    for (ChildSheet *pane : columns) {
        for (int r = 1; r < kRows; ++r) {
            pane->split(Qt::Vertical);
            pane = pane->secondChild();
        }
    }
    LayoutContext set;
    set.sheets.emplace_back();
    for (int index = 0; index < kSheets; ++index) {
        HLayoutDoc document = shape.layoutDoc();
        document.name = QStringLiteral("Sheet %1").arg(index + 1);
        set.sheets.front().push_back(document);
    }
    return set;
}

void buildPlainSplitters(QSplitter &node, int columns, int rows, bool sideBySide)
{
    const int count = sideBySide ? columns : rows;
    if (count == 1) {
        if (sideBySide)
            buildPlainSplitters(node, 1, rows, false);
        else
            node.addWidget(new QLabel(QStringLiteral("Drag-and-drop view here ...")));
        return;
    }
    node.setOrientation(sideBySide ? Qt::Horizontal : Qt::Vertical);
    auto *first = new QSplitter;
    auto *rest = new QSplitter;
    node.addWidget(first);
    node.addWidget(rest);
    buildPlainSplitters(*first, sideBySide ? 1 : columns, sideBySide ? rows : 1, sideBySide);
    buildPlainSplitters(*rest, sideBySide ? columns - 1 : columns, sideBySide ? rows : rows - 1, sideBySide);
}

void BM_StoredSheetsLoadBesidePlainSplitters(benchmark::State &state)
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "app_bench";
        static char *argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    } else if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        state.SkipWithError("widgets need a QApplication, and another benchmark made a plain application");
        return;
    }
    hmi::param::ParamSys::createRoot();
    LayoutItemFactory::init();
    LayoutItemDefault::registerItemType();
    LayoutContainerFactory::init();
    LayoutFrame::registerContainerType();
    {
        const LayoutContext set = storedSheets();
        if (Sheet::documentsOf(set).front().items.size() != std::size_t(kColumns * kRows)) {
            state.SkipWithError("the stored sheet does not have 24 panes");
        } else {
            MainTabWidget tabs(nullptr);
            // As its window does.
            tabs.slotAddTab();
            QTabWidget plain;
            support_bench::timeAgainstBaseline(
                state,
                [&] {
                    tabs.loadSheets(set, true);
                    QCoreApplication::processEvents();
                },
                [&] {
                    while (plain.count() > 0)
                        delete plain.widget(0);
                    for (int index = 0; index < kSheets; ++index) {
                        auto *root = new QSplitter;
                        buildPlainSplitters(*root, kColumns, kRows, true);
                        plain.addTab(root, QStringLiteral("Sheet %1").arg(index + 1));
                    }
                    QCoreApplication::processEvents();
                },
                bench_size::pick(5, 1));
        }
    }
    LayoutContainerFactory::release();
    LayoutItemFactory::release();
    hmi::param::ParamSys::destroyRoot();
}
BENCHMARK(BM_StoredSheetsLoadBesidePlainSplitters)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace sheets_load_bench
