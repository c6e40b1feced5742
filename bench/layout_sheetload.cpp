// A layout document of 24 panes (four columns side by side of six stacked
// panes) loaded into a sheet's tree, each pane's item made by type name
// through the item factory, beside building the same nested QSplitters with
// plain QWidget leaves.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "layout/items/layoutitem.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/records/layoutcontext.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/sheet/childsheet.h"
#include "layout/sheet/layouttree.h"

#include "param/core/paramsys.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSplitter>

#include <memory>

namespace sheet_load_bench {

// Adds nothing to LayoutItem, which keeps the work of a real view out of the timing. The document
// refers to it by its type name as text, so it must be registered with the factory before a load.
class PlainItem : public LayoutItem
{
};

constexpr int kColumns = 4;
constexpr int kRows = 6;

// Builds the split tree from the leaves up and the flat item list beside it. Joining 24 leaves in
// pairs takes 23 splits: five in each of the four columns and three to join the columns.
HLayoutDoc sheetOf24Panes()
{
    HLayoutDoc sheet;
    sheet.splitDescription.orientation = LayoutDocSplit::SideBySide;
    // Four columns: nested pairs, as a read layout is made binary.
    std::vector<LayoutDocSplit> columns;
    for (int c = 0; c < kColumns; ++c) {
        std::vector<LayoutDocSplit> panes;
        for (int r = 0; r < kRows; ++r) {
            LayoutDocSplit leaf;
            LayoutDocItem item;
            // The copy of the leaf in the tree and this item must carry the same id, or the item
            // would have no pane.
            item.nodeId = leaf.id;
            item.itemType = QStringLiteral("PlainItem");
            sheet.items.push_back(item);
            panes.push_back(leaf);
        }
        LayoutDocSplit column = panes.back();
        for (int r = kRows - 2; r >= 0; --r) {
            LayoutDocSplit pair;
            pair.orientation = LayoutDocSplit::Stacked;
            pair.children.emplace_back(panes[r], 1);
            // Counting from the bottom pane up, the pairs weigh 1:1, 1:2 and so on to 1:5, so each
            // pane gets a sixth of the height.
            pair.children.emplace_back(column, kRows - 1 - r);
            column = pair;
        }
        columns.push_back(column);
    }
    LayoutDocSplit row = columns.back();
    for (int c = kColumns - 2; c >= 0; --c) {
        LayoutDocSplit pair;
        pair.orientation = LayoutDocSplit::SideBySide;
        pair.children.emplace_back(columns[c], 1);
        pair.children.emplace_back(row, kColumns - 1 - c);
        row = pair;
    }
    sheet.splitDescription = row;
    return sheet;
}

// The same shape of nested two-way splitters with plain leaves.
void buildPlainSplitters(QSplitter &node, int columns, int rows, bool sideBySide)
{
    const int count = sideBySide ? columns : rows;
    // A single column turns to splitting its rows within the same splitter; a single row is a pane
    // and gets its leaf. Each leaf therefore sits alone in a splitter of its own.
    if (count == 1) {
        if (sideBySide)
            buildPlainSplitters(node, 1, rows, false);
        else
            node.addWidget(new QWidget);
        return;
    }
    node.setOrientation(sideBySide ? Qt::Horizontal : Qt::Vertical);
    auto *first = new QSplitter;
    auto *rest = new QSplitter;
    // Adding a widget makes the splitter its parent, so deleting a top child later frees the whole
    // branch.
    node.addWidget(first);
    node.addWidget(rest);
    buildPlainSplitters(*first, sideBySide ? 1 : columns, sideBySide ? rows : 1, sideBySide);
    buildPlainSplitters(*rest, sideBySide ? columns - 1 : columns, sideBySide ? rows : rows - 1, sideBySide);
    // QSplitter treats the sizes as relative weights for the widgets it already holds, so this
    // follows both additions. Four columns give 1:3, then 1:2 and 1:1, as in the document.
    node.setSizes({1, count - 1});
}

void BM_SheetLoadOf24PanesBesidePlainSplitters(benchmark::State &state)
{
    // Declared first so that an application made here outlives the widgets below.
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) {
        // QApplication keeps references to argc and argv, which must stay valid as long as it
        // exists; hence the statics.
        static int argc = 1;
        static char name[] = "layout_bench";
        static char *argv[] = {name, nullptr};
        application.reset(new QApplication(argc, argv));
    } else if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        state.SkipWithError("widgets need a QApplication, and another benchmark made a plain application");
        return;
    }
    hmi::param::ParamSys::createRoot();
    LayoutItemFactory::init();
    LayoutItemFactory::registerCreator<PlainItem>(QStringLiteral("PlainItem"));
    {
        // The inner block destroys the tree and the splitters before the factory is released and
        // the parameter root destroyed.
        const HLayoutDoc sheet = sheetOf24Panes();
        const LayoutContext context;
        const StLayoutContext request;
        LayoutTree<ChildSheet> tree;
        QSplitter plain;
        support_bench::timeAgainstBaseline(
            state, [&] { tree.resetAndLoadLayoutDoc(context, sheet, request); },
            [&] {
                // Deleting a child takes it out of the splitter, so the count falls to zero. The
                // tree is likewise reused from call to call, so both sides replace their previous
                // content.
                while (plain.count() > 0)
                    delete plain.widget(0);
                buildPlainSplitters(plain, kColumns, kRows, true);
            },
            bench_size::pick(50, 1));
    }
    LayoutItemFactory::release();
    hmi::param::ParamSys::destroyRoot();
}
// One fixed iteration keeps the library from choosing a count itself and rerunning the set-up to
// find it.
BENCHMARK(BM_SheetLoadOf24PanesBesidePlainSplitters)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace sheet_load_bench
