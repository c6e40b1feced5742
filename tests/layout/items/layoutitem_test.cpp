// A layout item on its own: a new item's identity and theme, what it takes
// from and writes into a pane's record, and the title of its pane: the
// explicit title, the name of the view it shows, or the placeholder for a
// file or view that is not there; an item of no size has no picture.
#include "layout/items/layoutitem.h"
#include "layout/items/layoutitemcontainer.h"
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/views/viewlist.h"
#include "config/views/viewparams.h"

#include "param/core/leaf.h"

#include "itemfixture.h"

#include <QDomDocument>
#include <QPixmap>

namespace {

using hmi::param::ParamLocker;

class LayoutItemTest : public OpenFilesItemFixture
{
protected:
    // An open file with one view of that name; answers the file id.
    static QString openFileWithView(const QString &viewKey, const QString &viewName)
    {
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        auto *view =
            static_cast<ViewParams *>(file->liveDataSource()->views()->createElement(viewKey, ViewParams::typeName()));
        view->titleLeaf()->setValueText(viewName);
        return file->objectName();
    }
};

TEST_F(LayoutItemTest, aNewItemIsAnInactiveLayoutItemInTheUnfocusedPaletteOfTheTheme)
{
    for (int theme : {0, 1}) {
        setTheme(theme);
        const LayoutItem item;
        EXPECT_EQ(item.itemType(), QStringLiteral("LayoutItem"));
        EXPECT_EQ(item.containerType(), QStringLiteral("LayoutContainer"));
        EXPECT_EQ(item.subtype(), -1);
        EXPECT_FALSE(item.isActive());
        EXPECT_FALSE(item.isContainer());
        EXPECT_EQ(item.palette().color(QPalette::Window),
                  windowColorOf(theme == 1 ? ItemTheme::Dark : ItemTheme::Light, false))
            << theme;
    }
    EXPECT_NE(windowColorOf(ItemTheme::Light, false), windowColorOf(ItemTheme::Dark, false));
}

TEST_F(LayoutItemTest, takesItsSubtypeFromThePanesRecordAndWritesItsTypeBack)
{
    LayoutItem item;
    item.setCursorId(QStringLiteral("cursor4"));
    LayoutDocItem element;
    element.subtype = 12;
    element.fileKey = QStringLiteral("file2");
    item.applyLayoutElement(element, StLayoutContext(), false);
    EXPECT_EQ(item.subtype(), 12);
    EXPECT_TRUE(item.cursorId().isEmpty());
    EXPECT_TRUE(item.fileId().isEmpty()) << "the base takes no file: the item classes choose theirs";

    LayoutDocItem written;
    written.scanId = 3;
    written.noSource = false;
    written.itemType = QStringLiteral("HViewFrame");
    written.content.setContent(QStringLiteral("<options a=\"1\"/>"));
    item.fillLayoutElement(written);
    EXPECT_EQ(written.scanId, -1);
    EXPECT_EQ(written.itemType, QStringLiteral("LayoutItem"));
    EXPECT_EQ(written.subtype, 12);
    EXPECT_TRUE(written.noSource);
    EXPECT_TRUE(written.content.isNull());
}

TEST_F(LayoutItemTest, anItemOfNoSizeHasANullPicture)
{
    QWidget pane;
    LayoutItem item(&pane);
    item.resize(0, 0);
    EXPECT_TRUE(item.renderToPixmap().isNull()) << "and no painter warning";
    LayoutItemContainer container(&pane);
    container.resize(40, 30);
    auto *hosted = new LayoutItem;
    container.setHostedWidget(hosted);
    hosted->resize(0, 0);
    EXPECT_EQ(container.renderToPixmap().size(), QSize(40, 30)) << "around a hosted item of no size";
}

TEST_F(LayoutItemTest, displayTitleIsTheExplicitTitleTheViewNameOrThePlaceholder)
{
    const QString fileId = openFileWithView(QStringLiteral("view1"), QStringLiteral("Side view"));
    struct Case
    {
        const char *what;
        QString title;
        QString fileId;
        QString id;
        QString shown;
    };
    const Case cases[] = {
        {"an explicit title", QStringLiteral("Mine"), fileId, QStringLiteral("view1"), QStringLiteral("Mine")},
        {"the view's name", QString(), fileId, QStringLiteral("view1"), QStringLiteral("Side view")},
        {"a file that is not open", QString(), QStringLiteral("nofile"), QStringLiteral("view1"),
         LayoutItem::placeholderTitle()},
        {"a view that is not there", QString(), fileId, QStringLiteral("view9"), LayoutItem::placeholderTitle()},
        {"no file", QString(), QString(), QString(), LayoutItem::placeholderTitle()},
    };
    for (const Case &c : cases) {
        LayoutItem item;
        item.setTitle(c.title);
        item.setFileId(c.fileId);
        item.setId(c.id);
        EXPECT_EQ(item.displayTitle(), c.shown) << c.what;
    }
    EXPECT_EQ(LayoutItem::placeholderTitle().size(), 6);

    destroyFileList();
    LayoutItem titled;
    titled.setTitle(QStringLiteral("Mine"));
    EXPECT_EQ(titled.displayTitle(), QStringLiteral("Mine")) << "without a list of open files";
    EXPECT_EQ(LayoutItem().displayTitle(), LayoutItem::placeholderTitle()) << "without a list of open files";
    createFileList(root(), QStringLiteral("files"));
}

} // namespace
