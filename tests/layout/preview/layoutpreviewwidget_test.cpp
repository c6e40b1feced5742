// The picture of a layout's panes: where its rectangles fall (the split
// shares, the drawing rectangle on the device), what is labelled, and what
// a layout of several sheets and a pane below a pixel give.
#include "layout/preview/layoutpreviewwidget.h"
#include "layout/preview/renderlayoutpreview.h"

#include "layout/records/layoutcontext.h"
#include "param/enums/viewtype.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

const QColor kBase(Qt::white);
const QColor kText(Qt::black);

QPalette blackOnWhite()
{
    QPalette palette;
    palette.setColor(QPalette::Base, kBase);
    palette.setColor(QPalette::Text, kText);
    return palette;
}

LayoutDocSplitChild leaf(int extent)
{
    LayoutDocSplitChild made;
    made.extent = extent;
    return made;
}

LayoutDocItem viewOf(const LayoutDocSplit &pane, int viewType, int scanId = 0)
{
    LayoutDocItem item;
    item.nodeId = pane.id;
    item.itemType = QStringLiteral("HViewFrame");
    item.subtype = viewType;
    item.scanId = scanId;
    return item;
}

// One sheet of two panes split in the orientation with the weights, an
// A-scan beside (or above) a C-scan.
LayoutContext twoPanes(int orientation, int firstWeight, int secondWeight)
{
    HLayoutDoc sheet;
    sheet.splitDescription.orientation = orientation;
    sheet.splitDescription.children = {leaf(firstWeight), leaf(secondWeight)};
    sheet.items = {viewOf(sheet.splitDescription.children[0], AScanViewType),
                   viewOf(sheet.splitDescription.children[1], CScanViewType)};
    LayoutContext layout;
    layout.sheets = {{sheet}};
    layout.files = {LayoutDocNode()};
    layout.files.front().scanCount = 1;
    return layout;
}

QImage rendered(const LayoutContext &layout, const QSize &size, int labelMode)
{
    QPixmap target(size);
    renderLayoutPreview(layout, nullptr, target, blackOnWhite(), labelMode);
    return target.toImage();
}

bool isText(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == kText;
}

// The pixels inside the rectangle (outline excluded) that are not the base.
QRect inkInside(const QImage &image, const QRect &rect)
{
    QRect ink;
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        for (int x = rect.left() + 1; x < rect.right(); ++x) {
            if (image.pixelColor(x, y) != kBase)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

struct ShareCase
{
    const char *what;
    int firstWeight;
    int secondWeight;
    // The column of the boundary between the panes.
    int boundary;
};

// The drawing rectangle is 1.5 times as wide as the device is high, less 2
// pixels, centred: on 102 x 68 it spans x 0 to 100 (101 pixels) and y 0 to
// 66, its outline reaching x 101 and y 67.
TEST(LayoutPreviewWidgetTest, panesSplitTheRectangleByTheirWeights)
{
    const ShareCase cases[] = {
        {"weights 1 and 3 over 101 pixels", 1, 3, 25},
        {"equal weights", 5, 5, 50},
        {"weights summing to 0 as equal halves", 0, 0, 50},
        {"a negative weight counted as 0", -4, 4, 0},
    };
    for (const ShareCase &row : cases) {
        SCOPED_TRACE(row.what);
        const QImage image = rendered(twoPanes(LayoutDocSplit::SideBySide, row.firstWeight, row.secondWeight),
                                      QSize(102, 68), LayoutPreviewWidget::RectanglesOnly);
        for (int y : {0, 33, 67}) {
            EXPECT_TRUE(isText(image, 0, y));
            EXPECT_TRUE(isText(image, row.boundary, y));
            EXPECT_TRUE(isText(image, 101, y));
        }
        for (int x = 1; x < 101; ++x) {
            if (x != row.boundary) {
                EXPECT_FALSE(isText(image, x, 33)) << "x " << x;
            }
        }
    }
}

TEST(LayoutPreviewWidgetTest, stackedPanesSplitTheHeightAndTheRectangleIsCentredOnAWideDevice)
{
    // 200 x 68: the rectangle is 102 wide, left at (200 - 102) / 2 = 49.
    const QImage image =
        rendered(twoPanes(LayoutDocSplit::Stacked, 1, 1), QSize(200, 68), LayoutPreviewWidget::RectanglesOnly);
    EXPECT_FALSE(isText(image, 48, 30));
    EXPECT_TRUE(isText(image, 49, 30));
    EXPECT_TRUE(isText(image, 150, 30));
    EXPECT_FALSE(isText(image, 151, 30));
    // Height 67 shared equally: the boundary at row 33.
    EXPECT_TRUE(isText(image, 100, 33));
    EXPECT_FALSE(isText(image, 100, 32));
    EXPECT_FALSE(isText(image, 100, 34));
}

TEST(LayoutPreviewWidgetTest, labelsAreDrawnInsideTheirPanesOnlyInLabelMode)
{
    // 150 x 100, stacked: panes 149 wide and 49 and 50 high, wider than high.
    const LayoutContext layout = twoPanes(LayoutDocSplit::Stacked, 1, 1);
    const QImage plain = rendered(layout, QSize(150, 100), LayoutPreviewWidget::RectanglesOnly);
    const QImage labelled = rendered(layout, QSize(150, 100), LayoutPreviewWidget::WithLabels);
    const QRect top(QPoint(0, 0), QPoint(149, 49));
    const QRect bottom(QPoint(0, 49), QPoint(149, 99));
    EXPECT_TRUE(inkInside(plain, top).isNull());
    EXPECT_TRUE(inkInside(plain, bottom).isNull());
    const QRect topInk = inkInside(labelled, top);
    const QRect bottomInk = inkInside(labelled, bottom);
    ASSERT_FALSE(topInk.isNull());
    ASSERT_FALSE(bottomInk.isNull());
    // Centred in its pane, on one line.
    EXPECT_NEAR(topInk.center().x(), top.center().x(), 3);
    EXPECT_NEAR(topInk.center().y(), top.center().y(), 4);
    EXPECT_GT(topInk.width(), topInk.height());
    // The outlines are the same in both modes.
    for (int x = 0; x < 150; ++x) {
        for (int y : {0, 49, 99})
            EXPECT_EQ(isText(plain, x, y), isText(labelled, x, y)) << x << "," << y;
    }
}

TEST(LayoutPreviewWidgetTest, aPaneTallerThanWideIsLabelledInAColumn)
{
    // 150 x 100, side by side 1 : 9: the first pane is 14 wide and 99 high.
    const QImage image =
        rendered(twoPanes(LayoutDocSplit::SideBySide, 1, 9), QSize(150, 100), LayoutPreviewWidget::WithLabels);
    const QRect ink = inkInside(image, QRect(QPoint(0, 0), QPoint(14, 98)));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 2 * ink.width());
}

TEST(LayoutPreviewWidgetTest, aLayoutOfSeveralSheetsShowsItsOutlineOnly)
{
    LayoutContext layout = twoPanes(LayoutDocSplit::SideBySide, 1, 1);
    layout.sheets.front().push_back(layout.sheets.front().front());
    ASSERT_FALSE(layout.isSingleView());
    const QImage image = rendered(layout, QSize(150, 100), LayoutPreviewWidget::WithLabels);
    EXPECT_TRUE(isText(image, 0, 50));
    EXPECT_TRUE(isText(image, 149, 50));
    EXPECT_TRUE(inkInside(image, QRect(QPoint(0, 0), QPoint(149, 99))).isNull());
}

TEST(LayoutPreviewWidgetTest, panesBelowAPixelAndTinyTargetsAreDrawnWithoutLabels)
{
    // 16 x 16: a rectangle 23 wide from x -4; the first pane of 0 : 1 has
    // no width, and the 1 : 400 pane is below a pixel.
    for (int first : {0, 1}) {
        const QImage image =
            rendered(twoPanes(LayoutDocSplit::SideBySide, first, 400), QSize(16, 16), LayoutPreviewWidget::WithLabels);
        EXPECT_EQ(image.size(), QSize(16, 16));
    }
    QPixmap none;
    LayoutPreviewWidget widget;
    widget.loadLayout(twoPanes(LayoutDocSplit::SideBySide, 1, 1), nullptr);
    widget.renderToPixmap(none);
    EXPECT_TRUE(none.isNull());
}

TEST(LayoutPreviewWidgetTest, theWidgetHoldsItsOwnCopyUntilCleared)
{
    LayoutContext layout = twoPanes(LayoutDocSplit::SideBySide, 1, 3);
    LayoutPreviewWidget widget;
    widget.loadLayout(layout, nullptr);
    layout.sheets.front().front().items.clear();
    EXPECT_EQ(widget.layout().sheets.front().front().items.size(), std::size_t(2));
    widget.clear();
    EXPECT_TRUE(widget.layout().sheets.empty());
}
