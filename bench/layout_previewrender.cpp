// Pictures of 200 layouts of 8 panes each, labelled, into 150 x 100
// pixmaps, beside a plain QPainter loop that draws the same rectangles and
// texts on the same pixmaps.
#include "bench/benchsize.h"
#include "bench/gui_benchapplication.h"
#include "bench/support_interleaved.h"

#include "layout/preview/layoutpreviewwidget.h"
#include "layout/preview/renderlayoutpreview.h"
#include "layout/records/layoutcontext.h"
#include "param/enums/viewtype.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <vector>

namespace preview_render_bench {

// Both sides of the comparison take their grid from these two numbers, so a change here alters the
// nested layouts and the plain loop together.
constexpr int kColumns = 4;
constexpr int kRows = 2;

// Four columns of two stacked panes, as nested pairs of equal shares.
LayoutContext layoutOfEightPanes(int index)
{
    HLayoutDoc sheet;
    std::vector<LayoutDocSplit> columns;
    for (int c = 0; c < kColumns; ++c) {
        LayoutDocSplit column;
        column.orientation = LayoutDocSplit::Stacked;
        for (int r = 0; r < kRows; ++r) {
            LayoutDocSplit leaf;
            LayoutDocItem item;
            // Items lie in a flat list beside the split tree; the leaf's id is what ties each one
            // to its pane.
            item.nodeId = leaf.id;
            item.itemType = QStringLiteral("HViewFrame");
            // The types alternate like a chessboard and an odd index swaps them: the top left pane
            // is a C-scan in layout 0 and an A-scan in layout 1.
            item.subtype = (c + r + index) % 2 ? AScanViewType : CScanViewType;
            item.scanId = 0;
            sheet.items.push_back(item);
            column.children.emplace_back(leaf, 1);
        }
        columns.push_back(column);
    }
    LayoutDocSplit row = columns.back();
    for (int c = kColumns - 2; c >= 0; --c) {
        LayoutDocSplit pair;
        pair.orientation = LayoutDocSplit::SideBySide;
        pair.children.emplace_back(columns[std::size_t(c)], 1);
        // The columns folded so far weigh as many shares as there are of them, against 1 for the
        // new one: 1:1, 1:2, then 1:3, which leaves each column a quarter of the width.
        pair.children.emplace_back(row, kColumns - 1 - c);
        row = pair;
    }
    sheet.splitDescription = row;
    LayoutContext layout;
    layout.sheets = {{sheet}};
    layout.files = {LayoutDocNode()};
    return layout;
}

void drawPlainly(QPixmap &target, const QPalette &palette)
{
    target.fill(palette.color(QPalette::Base));
    QPainter painter(&target);
    painter.setPen(palette.color(QPalette::Text));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    painter.setFont(font);
    // For 150 x 100 pixels this gives panes of 37 x 49, which fill the 148 x 98 frame exactly.
    // QPainter's one-pixel outline reaches one pixel beyond a rectangle's size, so the last lines
    // fall on 148 and 98, still inside the pixmap.
    const int width = (target.width() - 2) / kColumns;
    const int height = (target.height() - 2) / kRows;
    painter.drawRect(0, 0, target.width() - 2, target.height() - 2);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const QRect pane(c * width, r * height, width, height);
            painter.drawRect(pane);
            painter.drawText(pane, Qt::AlignCenter, (c + r) % 2 ? QStringLiteral("A-scan") : QStringLiteral("C-scan"));
        }
    }
}

void BM_PicturesOf200LayoutsBesidePlainPainting(benchmark::State &state)
{
    // Has to precede the pixmaps below, since a QPixmap needs a GUI application.
    gui_bench::ensureWidgetApplication();
    const int count = bench_size::pick(200, 5);
    std::vector<LayoutContext> layouts;
    for (int i = 0; i < count; ++i)
        layouts.push_back(layoutOfEightPanes(i));
    // The copies share one pixel buffer through Qt's implicit sharing until they are first drawn
    // on.
    std::vector<QPixmap> targets(std::size_t(count), QPixmap(150, 100));
    QPalette palette;
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            for (int i = 0; i < count; ++i)
                renderLayoutPreview(layouts[std::size_t(i)], nullptr, targets[std::size_t(i)], palette,
                                    LayoutPreviewWidget::WithLabels);
        },
        [&] {
            // The same pixmaps serve both sides; the fill in drawPlainly covers whatever picture
            // was there.
            for (QPixmap &target : targets)
                drawPlainly(target, palette);
        },
        1);
}

BENCHMARK(BM_PicturesOf200LayoutsBesidePlainPainting)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace preview_render_bench
