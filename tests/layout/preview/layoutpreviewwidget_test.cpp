// The picture of a layout's panes: where its rectangles fall (the split
// shares, the drawing rectangle on the device), what is labelled, and what
// a layout of several sheets and a pane below a pixel give.
#include "layout/preview/layoutpreviewwidget.h"
#include "layout/preview/renderlayoutpreview.h"

#include "layout/preview/elementvaluetexts.h"
#include "layout/records/layoutcontext.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include <QApplication>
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
        {"weights of the int's maximum", 2147483647, 2147483647, 50},
        {"weights near the int's maximum, 3 : 1", 2147483646, 715827882, 75},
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

// Binarising joins the first two of 0, 0 and 5 into a node of weight 0: it
// gets no width, and the third pane the whole rectangle.
TEST(LayoutPreviewWidgetTest, threePanesOfWeightsZeroZeroAndFiveLeaveTheLastTheRectangle)
{
    LayoutContext layout = twoPanes(LayoutDocSplit::SideBySide, 0, 0);
    LayoutDocSplit &tree = layout.sheets.front().front().splitDescription;
    tree.children.push_back(leaf(5));
    layout.sheets.front().front().items.push_back(viewOf(tree.children[2], TopViewType));
    const QImage image = rendered(layout, QSize(102, 68), LayoutPreviewWidget::RectanglesOnly);
    EXPECT_TRUE(isText(image, 0, 33));
    EXPECT_TRUE(isText(image, 101, 33));
    for (int x = 1; x < 101; ++x)
        EXPECT_FALSE(isText(image, x, 33)) << "x " << x;
}

// A label fitted once stays fitted to each pane size it is drawn at after:
// drawn large first, the label of a small lone pane still keeps inside it.
TEST(LayoutPreviewWidgetTest, aLabelIsFittedToEachPaneSizeItIsDrawnAt)
{
    LayoutContext layout = twoPanes(LayoutDocSplit::Stacked, 1, 1);
    HLayoutDoc &sheet = layout.sheets.front().front();
    sheet.splitDescription.children.clear();
    sheet.items = {viewOf(sheet.splitDescription, AScanViewType)};
    const auto labelInk = [&](const QSize &size) {
        const QImage plain = rendered(layout, size, LayoutPreviewWidget::RectanglesOnly);
        const QImage labelled = rendered(layout, size, LayoutPreviewWidget::WithLabels);
        QRect ink;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (plain.pixelColor(x, y) != labelled.pixelColor(x, y))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    };
    const QRect large = labelInk(QSize(150, 100));
    // 60 x 24: the drawing rectangle spans x 12 to 45 and y 0 to 22.
    const QRect small = labelInk(QSize(60, 24));
    ASSERT_FALSE(large.isNull());
    ASSERT_FALSE(small.isNull());
    EXPECT_LT(small.width(), large.width());
    EXPECT_TRUE(QRect(QPoint(13, 1), QPoint(45, 22)).contains(small)) << small.x() << "," << small.width();
    EXPECT_EQ(labelInk(QSize(150, 100)), large);
}

struct LabelCase
{
    const char *what;
    const char *itemType;
    int subtype;
    int scanId;
    int layoutKind;
    // The scan kind of the pane's scan in the file's table; -1 none.
    int scanKind;
    // The value of the pane's palette option; null: no options.
    const char *paletteOption;
    QString expected;
};

TEST(LayoutPreviewWidgetTest, eachPaneIsNamedByItsItemTypeViewKindOrViewType)
{
    const LabelCase cases[] = {
        {"the 3D item", "LayoutItemModel3D", 0, -1, 0, -1, nullptr, QStringLiteral("3D")},
        {"the 3D item's plan", "LayoutItemModel3D", 2, -1, 0, -1, nullptr, QStringLiteral("Plan")},
        {"the summary", "LayoutItemSummary", -1, -1, 1, -1, nullptr, QStringLiteral("Summary")},
        {"the measurements", "LayoutItemMeasurement", -1, 0, 1, -1, nullptr, QStringLiteral("Meas.")},
        {"an empty pane", "LayoutItemDefault", -1, -1, 0, -1, nullptr, QStringLiteral("Empty")},
        {"a bare item", "LayoutItem", -1, -1, 0, -1, nullptr, QStringLiteral("Item")},
        {"a scene of a sector scan", "HViewFrame", 0, 0, 0, BeamScanKind, nullptr, QStringLiteral("S")},
        {"a scene of a secondary TFM scan", "HViewFrame", 0, 0, 0, SecondaryTfmScanKind, nullptr,
         QStringLiteral("TFM'")},
        {"a scene of the omega scan", "HViewFrame", 0, 0, 0, ScanTypeOmegaKind, nullptr, QStringLiteral("TFM'")},
        {"a scene of a TFM scan", "HViewFrame", 0, 0, 0, TfmScanKind, nullptr, QStringLiteral("TFM")},
        {"a scene of an FMC scan", "HViewFrame", 0, 0, 0, FmcScanKind, nullptr, QStringLiteral("FMC")},
        {"a scene of a plain scan", "HViewFrame", 0, 0, 0, PlainScanKind, nullptr, QString()},
        {"a scene whose scan the table lacks", "HViewFrame", 0, 0, 0, -1, nullptr, QString()},
        {"an A-scan", "HViewFrame", AScanViewType, 0, 0, -1, nullptr, QStringLiteral("A-scan")},
        {"a top view", "HViewFrame", TopViewType, 0, 0, -1, nullptr, QStringLiteral("Top")},
        {"a view type without a text", "HViewFrame", SecondMetalPathViewType, 0, 0, -1, nullptr, QString()},
        {"a C-scan of the third scan in a layout of one file", "HViewFrame", CScanViewType, 2, 1, -1, nullptr,
         QStringLiteral("C-scan3")},
        {"a pane without a scan in a layout of one file", "HViewFrame", CScanViewType, -1, 1, -1, nullptr,
         QStringLiteral("C-scan")},
        {"the amplitude palette", "HViewFrame", CScanViewType, 0, 0, -1, "first", QStringLiteral("C-scan%")},
        {"the depth palette", "HViewFrame", CScanViewType, 0, 0, -1, "second", QStringLiteral("C-scan\u21D3")},
        {"another option value", "HViewFrame", CScanViewType, 0, 0, -1, "other", QStringLiteral("C-scan")},
    };
    for (const LabelCase &row : cases) {
        SCOPED_TRACE(row.what);
        LayoutContext layout = twoPanes(LayoutDocSplit::SideBySide, 1, 1);
        layout.kind = LayoutContext::Kind(row.layoutKind);
        LayoutDocItem &item = layout.sheets.front().front().items.front();
        item.itemType = QLatin1String(row.itemType);
        item.subtype = row.subtype;
        item.scanId = row.scanId;
        if (row.scanKind >= 0)
            layout.files.front().scanKinds.insert(row.scanId, row.scanKind);
        if (row.paletteOption) {
            const QString value = QLatin1String(row.paletteOption) == QLatin1String("first") ? viewKindMarkName(0)
                : QLatin1String(row.paletteOption) == QLatin1String("second")                ? viewKindMarkName(1)
                                                                                             : QStringLiteral("x");
            ASSERT_FALSE(value.isEmpty());
            item.content.setContent(
                QStringLiteral("<options><%1 value=\"%2\"/></options>").arg(viewKindMarkOptionKey(), value));
        }
        LayoutPreviewWidget widget;
        widget.loadLayout(layout, nullptr);
        EXPECT_EQ(widget.paneLabel(item.nodeId), row.expected);
    }
}

// A whole list of layouts is drawn in one pass without a window.
TEST(LayoutPreviewWidgetTest, picturesOfTwoHundredLayoutsLeaveNoWindowBehind)
{
    const int before = QApplication::topLevelWidgets().size();
    QPixmap target(150, 100);
    for (int i = 0; i < 200; ++i) {
        renderLayoutPreview(twoPanes(1 + i % 2, 1 + i, 200 - i), nullptr, target, blackOnWhite(),
                            LayoutPreviewWidget::WithLabels);
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
}
