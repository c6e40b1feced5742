// A labelled layout picture as the views tree shows it beside the pointer,
// drawn with the bundled font, against its reference.
#include "layout/preview/layoutpreviewwidget.h"
#include "layout/preview/renderlayoutpreview.h"

#include "layout/records/layoutcontext.h"
#include "param/enums/viewtype.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace {

class LayoutPreviewWindowTest : public RealWindows::Fixture<testing::Test>
{
};

LayoutDocItem itemOf(const LayoutDocSplit &pane, const QString &type, int subtype, int scanId)
{
    LayoutDocItem item;
    item.nodeId = pane.id;
    item.itemType = type;
    item.subtype = subtype;
    item.scanId = scanId;
    return item;
}

TEST_F(LayoutPreviewWindowTest, aLabelledPictureOfThreePanesLooksAsItsReference)
{
    // An A-scan above a C-scan, beside a summary twice as wide, in a
    // layout of one file's two scans.
    HLayoutDoc sheet;
    LayoutDocSplit &tree = sheet.splitDescription;
    tree.orientation = LayoutDocSplit::SideBySide;
    LayoutDocSplitChild column;
    column.orientation = LayoutDocSplit::Stacked;
    column.extent = 1;
    column.children = {LayoutDocSplitChild(LayoutDocSplit(), 1), LayoutDocSplitChild(LayoutDocSplit(), 1)};
    tree.children = {column, LayoutDocSplitChild(LayoutDocSplit(), 2)};
    sheet.items = {itemOf(tree.children[0].children[0], QStringLiteral("HViewFrame"), AScanViewType, 0),
                   itemOf(tree.children[0].children[1], QStringLiteral("HViewFrame"), CScanViewType, 1),
                   itemOf(tree.children[1], QStringLiteral("LayoutItemSummary"), -1, -1)};
    LayoutContext layout;
    layout.kind = LayoutContext::SingleFile;
    layout.sheets = {{sheet}};
    layout.files = {LayoutDocNode()};
    QPixmap target(150, 100);
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    renderLayoutPreview(layout, nullptr, target, palette, LayoutPreviewWidget::WithLabels);
    const QImage picture = target.toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots::keep(picture, Screenshots::currentTestName());
    EXPECT_TRUE(Screenshots::matchesReference(
        picture, QStringLiteral(QUILLON_LAYOUT_SCREENS_FOLDER "/layoutPictureOfThreePanes.png")));
    // The panes' boundaries: the column of 49 pixels (148 x 1 / 3 of the
    // rectangle from x 0 to 147) and the middle of its height.
    const QColor text(Qt::black);
    EXPECT_EQ(picture.pixelColor(49, 80), text);
    EXPECT_EQ(picture.pixelColor(20, 49), text);
    EXPECT_NE(picture.pixelColor(20, 30), text);
}

} // namespace
