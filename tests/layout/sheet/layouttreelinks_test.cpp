// The links between cursor points through a sheet: collected from the
// points of the cursors its panes show into the sheet's context, and made
// again when a layout document is loaded, link by link. The cursors are
// real layers of the cursor lists of open files.
#include "layout/items/layoutitemfactory.h"
#include "layout/records/layoutdocitem.h"
#include "layout/sheet/childsheet.h"
#include "layout/sheet/layouttree.h"

#include "views/framework/axis.h"

#include "config/configroot.h"
#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/tripleparam.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"

#include "../items/itemfixture.h"

#include "common/loggederrors.h"

namespace {

// Shows the cursors it is given, of the file it is given.
class CursorItem : public LayoutItem
{
    Q_OBJECT

public:
    CursorItem() { setItemType(QStringLiteral("CursorItem")); }

    void fillLayoutElement(LayoutDocItem &element) override
    {
        LayoutItem::fillLayoutElement(element);
        element.fileKey = fileId();
        for (int id : cursorIds) {
            LayoutDocLayer cursor;
            cursor.kind = 1;
            cursor.id = id;
            element.cursors.push_back(cursor);
        }
    }

    // As a view names itself: its cursor ids must be unique in a layout.
    void showAsView() { setItemType(QStringLiteral("HViewFrame")); }

    QList<int> cursorIds;
};

using Tree = LayoutTree<ChildSheet>;

class LayoutTreeLinksTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        LayoutItemFactory::init();
        LayoutItemFactory::registerCreator<CursorItem>(QStringLiteral("CursorItem"));
        createFileList(root(), QStringLiteral("files"));
        for (int index = 0; index < 2; ++index)
            fileKeys << openFile();
    }

    void TearDown() override
    {
        tree.reset();
        destroyFileList();
        LayoutItemFactory::release();
        ItemFixture::TearDown();
    }

    // A new file with a data view of its first scan.
    static QString openFile()
    {
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        auto *view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        view->setScan(file->configRoot()->scans()->childListOf().value(0));
        return file->objectName();
    }

    // A cartesian cursor of two points on the file's view; its id.
    int addCursor(int file = 0)
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamList *list = fileList()->typedChild(fileKeys.at(file))->liveDataSource()->cursors();
        list->takeSnapshot();
        auto *layer = new LayerProperties(list, QStringLiteral("cursor%1").arg(list->childCount()), -1, 1,
                                          AxisPair(false), QStringLiteral("view1"));
        list->commitStructure();
        layer->pointCount()->resize(2);
        return layer->layerId();
    }

    CursorMeasurements &point(int cursorId, int index, int file = 0)
    {
        hmi::param::ParamLocker locker;
        LayerProperties *layer = LayerProperties::childById(
            fileList()->typedChild(fileKeys.at(file))->liveDataSource()->cursors(), cursorId);
        return *layer->point(index);
    }

    // The data coordinate of the point that links of the axis kind chain.
    LinkableLeaf &linkableOf(int cursorId, int index, int axisKind, int file = 0)
    {
        hmi::param::ParamLocker locker;
        TripleParam *coordinates = point(cursorId, index, file).dataCoordinates();
        return axisKind == XAxisKind ? coordinates->firstChild() : coordinates->secondChild();
    }

    // A sheet of one pane per entry, each showing the cursors of a file.
    void makeSheet(const QList<QPair<QString, QList<int>>> &panes)
    {
        tree = std::make_unique<Tree>();
        tree->root().resetTree();
        for (int index = 1; index < panes.size(); ++index) {
            ChildSheet *last = nullptr;
            for (Tree::LeafIterator it(*tree); !it.atEnd(); ++it)
                last = it.current();
            last->content()->resize(100, 100);
            last->split(Qt::Horizontal);
        }
        int index = 0;
        for (Tree::LeafIterator it(*tree); !it.atEnd(); ++it, ++index) {
            auto *item = new CursorItem;
            item->setFileId(panes.at(index).first);
            item->cursorIds = panes.at(index).second;
            it.current()->setContent(item);
        }
    }

    QStringList fileKeys;
    std::unique_ptr<Tree> tree;
};

TEST_F(LayoutTreeLinksTest, aSheetsContextHoldsTheLinksBetweenPointsOfTwoCursors)
{
    const int leader = addCursor();
    const int follower = addCursor();
    const int alone = addCursor();
    {
        hmi::param::ParamLocker locker;
        Axis(XAxisKind).copyValue(point(leader, 0), point(follower, 1));
        // Within one cursor: no link of the layout.
        Axis(ZAxisKind).copyValue(point(alone, 0), point(alone, 1));
    }
    makeSheet(
        {{fileKeys.at(0), {leader, alone}}, {QStringLiteral("closedFile"), {leader}}, {fileKeys.at(0), {follower}}});
    const LayoutContext context = tree->toLayoutContext();
    EXPECT_TRUE(tookLoggedError("closedFile")) << "a closed file is skipped";
    ASSERT_EQ(context.cursorLinks.size(), 1);
    const LayoutCursorLink link = context.cursorLinks.first();
    EXPECT_EQ(link.ownerLayerId, follower);
    EXPECT_EQ(link.ownerIndex, 1);
    EXPECT_EQ(link.referencedLayerId, leader);
    EXPECT_EQ(link.referencedIndex, 0);
    EXPECT_EQ(link.code, XAxisKind);
    ASSERT_EQ(context.sheets.size(), 1u);
    EXPECT_EQ(context.sheets.front().front().items.size(), 3u);
}

TEST_F(LayoutTreeLinksTest, aFailedNormalisationIsLoggedAndTheLinksStay)
{
    const int leader = addCursor();
    const int follower = addCursor();
    {
        hmi::param::ParamLocker locker;
        Axis(YAxisKind).copyValue(point(leader, 0), point(follower, 0));
    }
    // Two views showing one cursor: not a layout.
    makeSheet({{fileKeys.at(0), {leader, follower}}, {fileKeys.at(0), {}}, {fileKeys.at(0), {leader}}});
    for (Tree::LeafIterator it(*tree); !it.atEnd(); ++it)
        static_cast<CursorItem *>(it.current()->content())->showAsView();
    const LayoutContext context = tree->toLayoutContext();
    EXPECT_TRUE(tookLoggedError("could not be normalised"));
    EXPECT_EQ(context.cursorLinks.size(), 1);
    ASSERT_EQ(context.files.size(), 1);
    ASSERT_EQ(context.sheets.size(), 1u);
    EXPECT_EQ(context.sheets.front().front().items.size(), 3u);
}

TEST_F(LayoutTreeLinksTest, loadingMakesEachLinkOrWritesWhyNot)
{
    struct Case
    {
        const char *what;
        // The link's follower and leader: cursors 0 to 3 of the first file,
        // 4 of the second.
        int follower;
        int leader;
        // The points the link names; each cursor has points 0 and 1.
        int followerPoint;
        int leaderPoint;
        int axisKind;
        // The file key of the request: 0 none, 1 the first file's.
        bool requestFile;
        // The cursors shown by the second pane instead of the followers.
        bool secondFilePane;
        const char *error;
        bool follows;
    };
    const Case cases[] = {
        {"made between cursors of one file", 1, 0, 0, 0, XAxisKind, false, false, nullptr, true},
        {"an unknown cursor", 1, 9, 0, 0, XAxisKind, false, false, "Error creating links between cursors: ", false},
        {"an unknown point of the follower", 1, 0, 7, 0, XAxisKind, false, false, "has no point 7", false},
        {"an unknown point of the leader", 1, 0, 0, -1, XAxisKind, false, false, "has no point -1", false},
        {"an unknown axis kind", 1, 0, 0, 0, 42, false, false, "Error creating links between cursors: ", false},
        {"items of two files", 4, 0, 0, 0, XAxisKind, false, true, "configs are not the same", false},
        {"the request's file first", 3, 2, 0, 0, XAxisKind, true, true, nullptr, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cursors of their own for each case, apart from the others.
        QList<int> cursors;
        for (int index = 0; index < 4; ++index)
            cursors << addCursor();
        cursors << addCursor(1);
        const int leader = c.leader < cursors.size() ? cursors.at(c.leader) : 9999;
        const int follower = cursors.at(c.follower);
        const int followerFile = c.follower == 4 ? 1 : 0;
        LayoutContext context;
        // The link of the case, then one that is always made.
        LayoutCursorLink link;
        link.ownerLayerId = follower;
        link.ownerIndex = c.followerPoint;
        link.referencedLayerId = leader;
        link.referencedIndex = c.leaderPoint;
        link.code = c.axisKind;
        context.cursorLinks << link;
        LayoutCursorLink next;
        next.ownerLayerId = cursors.at(2);
        next.ownerIndex = 1;
        next.referencedLayerId = cursors.at(3);
        next.referencedIndex = 1;
        next.code = YAxisKind;
        context.cursorLinks << next;

        HLayoutDoc document;
        document.splitDescription.orientation = LayoutDocSplit::SideBySide;
        LayoutDocSplit left;
        LayoutDocSplit right;
        document.splitDescription.children.emplace_back(left, 1);
        document.splitDescription.children.emplace_back(right, 1);
        const auto pane = [](int nodeId, const QString &fileKey, const QList<int> &ids) {
            LayoutDocItem item;
            item.nodeId = nodeId;
            item.itemType = QStringLiteral("LayoutItemDefault");
            item.fileKey = fileKey;
            for (int id : ids) {
                LayoutDocLayer cursor;
                cursor.id = id;
                item.cursors.push_back(cursor);
            }
            return item;
        };
        const QString secondKey = c.secondFilePane ? fileKeys.at(1) : fileKeys.at(0);
        document.items.push_back(pane(left.id, fileKeys.at(0), {leader, cursors.at(2), cursors.at(3)}));
        document.items.push_back(pane(right.id, secondKey, {follower}));
        StLayoutContext request;
        if (c.requestFile)
            request.fileId = fileKeys.at(0);

        tree = std::make_unique<Tree>();
        tree->resetAndLoadLayoutDoc(context, document, request);
        if (c.error) {
            EXPECT_TRUE(tookLoggedError(c.error));
        }
        // The next link is made whatever became of the first; the first
        // cursor of a link follows the second.
        EXPECT_EQ(linkableOf(cursors.at(2), 1, YAxisKind).previousInChain(), &linkableOf(cursors.at(3), 1, YAxisKind));
        if (leader != 9999) {
            LinkableLeaf &followed = linkableOf(leader, 0, XAxisKind);
            EXPECT_EQ(linkableOf(follower, 0, XAxisKind, followerFile).previousInChain() == &followed, c.follows);
            EXPECT_EQ(followed.previousInChain(), nullptr);
        }
    }
}

} // namespace

#include "layouttreelinks_test.moc"
