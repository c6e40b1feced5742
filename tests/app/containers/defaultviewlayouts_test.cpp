// The single-view layouts of the views extracted from a cursor: each entry
// of the extraction menu names one that the layout reader takes as one view
// frame of the entry's view type, on the first scan of one file, and an icon
// that loads.
#include "app/containers/extractionoffer.h"

#include "layout/records/layoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include "common/paramtreefixture.h"

#include <QPixmap>

namespace {

using DefaultViewLayoutsTest = ParamTreeTest;

TEST_F(DefaultViewLayoutsTest, everyExtractionEntryNamesALayoutOfOneViewOfItsTypeAndAnIcon)
{
    for (const ExtractionEntry &entry : extractionEntries()) {
        SCOPED_TRACE(entry.layoutFile);
        const LayoutContext layout(QLatin1String(entry.layoutFile));
        EXPECT_EQ(layout.kind, int(LayoutContext::SingleScan));
        EXPECT_TRUE(layout.isSingleView());
        EXPECT_EQ(layout.layoutName, QLatin1String(entry.text));
        ASSERT_EQ(layout.sheets.size(), 1u);
        ASSERT_EQ(layout.sheets.front().size(), 1u);
        const HLayoutDoc &sheet = layout.sheets.front().front();
        EXPECT_TRUE(sheet.splitDescription.isLeaf());
        ASSERT_EQ(sheet.items.size(), 1u);
        const LayoutDocItem &view = sheet.items.front();
        EXPECT_EQ(view.itemType, HViewFrame::typeName());
        EXPECT_EQ(view.subtype, entry.extract);
        EXPECT_EQ(view.scanId, 0);
        EXPECT_TRUE(view.noSource) << "the extraction binds it to its cursor";
        EXPECT_TRUE(view.cursors.empty());
        EXPECT_TRUE(view.content.isNull()) << "the view's options start as a new view's";
        EXPECT_FALSE(QPixmap(QLatin1String(entry.pixmap)).isNull()) << entry.pixmap;
    }
}

} // namespace
