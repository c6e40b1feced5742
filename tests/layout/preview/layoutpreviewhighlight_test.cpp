// The highlighted pane of a layout picture takes the base of the highlight
// palette of the colour theme: the first while the first open file drives
// conventional channels only, the second otherwise.
#include "layout/preview/renderlayoutpreview.h"

#include "layout/items/itempalette.h"
#include "layout/preview/layoutpreviewwidget.h"
#include "layout/records/layoutcontext.h"

#include "config/configmodenode.h"
#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "config/probe/probevariantdelta.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/enums/configmode.h"

#include "../items/itemfixture.h"

#include <QImage>
#include <QPixmap>

namespace {

using hmi::param::ParamLocker;

class LayoutPreviewHighlightTest : public OpenFilesItemFixture
{
protected:
    // One pane, highlighted, on 150 x 100: the colour inside it.
    static QColor highlightShown()
    {
        HLayoutDoc sheet;
        LayoutDocItem item;
        // The root split has no children, so it is itself the single pane; its id ties the item to
        // the pane and later selects the pane to highlight.
        item.nodeId = sheet.splitDescription.id;
        item.itemType = QStringLiteral("LayoutItemSummary");
        sheet.items = {item};
        LayoutContext layout;
        layout.sheets = {{sheet}};
        layout.files = {LayoutDocNode()};
        LayoutPreviewWidget widget;
        widget.loadLayout(layout, nullptr);
        widget.setHighlightedPane(sheet.splitDescription.id);
        QPixmap target(150, 100);
        widget.renderToPixmap(target);
        // A point near the corner, inside the outline and away from the middle of the pane.
        return target.toImage().pixelColor(5, 5);
    }
};

TEST_F(LayoutPreviewHighlightTest, theFirstFilesConfigurationModeChoosesTheHighlightPalette)
{
    // Each round removes its file at the end, so the second theme also starts with no file open.
    for (int theme : {0, 1}) {
        setTheme(theme);
        const ItemTheme itemTheme = currentItemTheme();
        const QColor first = highlightPalette(itemTheme, HighlightPalette::First).color(QPalette::Base);
        const QColor second = highlightPalette(itemTheme, HighlightPalette::Second).color(QPalette::Base);
        // With equal colours the checks below could not tell which palette was used.
        ASSERT_NE(first, second) << "theme " << theme;
        EXPECT_EQ(highlightShown(), second) << "no file open, theme " << theme;
        FileNode *file = nullptr;
        {
            // The braces release the lock before the picture is drawn; the file pointer is
            // declared outside them because the later steps need it.
            ParamLocker locker;
            file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        }
        EXPECT_EQ(highlightShown(), second) << "a phased-array file, theme " << theme;
        {
            ParamLocker locker;
            ConfigRoot *config = file->configRoot();
            // Replacing the new file's first probe and first scan is what turns it into a
            // conventional one.
            config->probes()->replace(config->probes()->childAt(0), ProbeVariantDelta::typeName());
            config->scans()->replace(config->scans()->childAt(0), SettingsGroupBeta::typeName());
        }
        {
            ParamLocker locker;
            // Confirms the mode first, so a failure of the picture check below points to the
            // choice of palette and not to the setup.
            ASSERT_EQ(file->configRoot()->configMode()->integerValue(), ConventionalOnlyConfigMode);
        }
        EXPECT_EQ(highlightShown(), first) << "a conventional file, theme " << theme;
        // This lock lasts to the end of the loop body and so covers the removal.
        ParamLocker locker;
        fileList()->remove(file);
    }
}

} // namespace
