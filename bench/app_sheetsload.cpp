// The stored sheets of a file loaded into a window's tab widget: 16 sheets
// of 24 empty panes (four columns of six stacked panes), from a layout
// already read, each pane an empty item in its frame. Beside building the
// same 16 tabs of nested QSplitters with a QLabel in each pane, and beside
// the widgets alone that such a pane is made of (a splitter holding a frame
// with its title bar of an image, a title and two buttons over an empty
// item of a logo and a hint), built from plain Qt classes with nothing of
// the program: what no implementation of these panes can go below. Each
// call ends with the events it posted delivered, as the event loop would.
#include "bench/app_benchapplication.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/frames/windowcontext.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"

#include "gui/actions/actions.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"

#include "param/core/paramsys.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QToolButton>

#include <functional>

namespace sheets_load_bench {

constexpr int kSheets = 16;
constexpr int kColumns = 4;
constexpr int kRows = 6;

// The documents of a file's stored sheets, as a sheet of that shape writes
// them.
LayoutContext storedSheets()
{
    // Outside any window: a context of its own.
    hmi::gui::Actions registry;
    WindowContext outside(registry);
    Sheet shape(nullptr, QStringLiteral("shape"), outside);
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

// The split tree of a sheet of columns of stacked panes, each pane the
// widget that pane() makes.
void buildPlainSplitters(QSplitter &node, int columns, int rows, bool sideBySide,
                         const std::function<QWidget *()> &pane)
{
    const int count = sideBySide ? columns : rows;
    if (count == 1) {
        if (sideBySide)
            buildPlainSplitters(node, 1, rows, false, pane);
        else
            node.addWidget(pane());
        return;
    }
    node.setOrientation(sideBySide ? Qt::Horizontal : Qt::Vertical);
    auto *first = new QSplitter;
    auto *rest = new QSplitter;
    node.addWidget(first);
    node.addWidget(rest);
    buildPlainSplitters(*first, sideBySide ? 1 : columns, sideBySide ? rows : 1, sideBySide, pane);
    buildPlainSplitters(*rest, sideBySide ? columns - 1 : columns, sideBySide ? rows : rows - 1, sideBySide, pane);
}

// Replaces the tabs by 16 sheets of that tree.
void buildPlainSheets(QTabWidget &tabs, const std::function<QWidget *()> &pane)
{
    while (tabs.count() > 0)
        delete tabs.widget(0);
    for (int index = 0; index < kSheets; ++index) {
        auto *root = new QSplitter;
        buildPlainSplitters(*root, kColumns, kRows, true, pane);
        tabs.addTab(root, QStringLiteral("Sheet %1").arg(index + 1));
    }
    QCoreApplication::processEvents();
}

// The images of a pane, loaded once as the program's pixmap cache keeps them.
struct PaneImages
{
    QPixmap undock{QStringLiteral(":/images/undock.bmp")};
    QIcon maximize{QPixmap(QStringLiteral(":/icons/windows/maximizeItem.png"))};
    QIcon close{QPixmap(QStringLiteral(":/icons/windows/closeItem.png"))};
    QPixmap logo{QStringLiteral("productBranding:/images/vendor_logo.png")};
};

QToolButton *plainButton(QWidget *bar, const QIcon &icon)
{
    auto *button = new QToolButton(bar);
    button->setIcon(icon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFixedSize(20, 20);
    button->setIconSize(QSize(16, 16));
    return button;
}

// One pane's widgets, laid out as the program lays them out.
QSplitter *plainPane(const PaneImages &images)
{
    auto *pane = new QSplitter;
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QWidget(frame);
    bar->setFixedHeight(20);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    auto *image = new QLabel(bar);
    image->setPixmap(images.undock);
    barLayout->addWidget(image, 0, Qt::AlignLeft);
    barLayout->addWidget(new QLabel(QStringLiteral("No view"), bar), 0, Qt::AlignLeft | Qt::AlignVCenter);
    barLayout->addStretch();
    barLayout->addWidget(plainButton(bar, images.maximize), 0, Qt::AlignRight);
    barLayout->addWidget(plainButton(bar, images.close), 0, Qt::AlignRight);
    frameLayout->setMenuBar(bar);
    auto *item = new QFrame;
    auto *itemLayout = new QVBoxLayout(item);
    itemLayout->addStretch();
    auto *logo = new QLabel(item);
    logo->setPixmap(images.logo);
    logo->setAlignment(Qt::AlignCenter);
    itemLayout->addWidget(logo);
    auto *hint = new QLabel(QStringLiteral("Drag-and-drop view here ..."), item);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    QFont font = hint->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() - 1);
    hint->setFont(font);
    itemLayout->addWidget(hint);
    itemLayout->addStretch();
    frameLayout->insertWidget(0, item);
    pane->addWidget(frame);
    return pane;
}

void BM_StoredSheetsLoadBesidePlainSplitters(benchmark::State &state)
{
    if (!app_bench::ensureWidgetApplication()) {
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
            // Outside any window: a context over a registry of its own.
            hmi::gui::Actions actions;
            WindowContext context(actions);
            MainTabWidget tabs(nullptr, context);
            // As its window does.
            tabs.slotAddTab();
            QTabWidget plain;
            QTabWidget panes;
            const PaneImages images;
            support_bench::timeAgainstBaselines(
                state,
                [&] {
                    tabs.loadSheets(set, true);
                    QCoreApplication::processEvents();
                },
                {{"baseline",
                  [&] {
                      buildPlainSheets(plain, [] { return new QLabel(QStringLiteral("Drag-and-drop view here ...")); });
                  }},
                 {"pane_widgets", [&] { buildPlainSheets(panes, [&] { return plainPane(images); }); }}},
                bench_size::pick(5, 1));
        }
    }
    LayoutContainerFactory::release();
    LayoutItemFactory::release();
    hmi::param::ParamSys::destroyRoot();
}
BENCHMARK(BM_StoredSheetsLoadBesidePlainSplitters)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace sheets_load_bench
