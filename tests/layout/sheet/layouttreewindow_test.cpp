// The layout tree in real windows: a layout document becomes split panes
// holding the items its records name (item types of the tests' own, made
// through the item factory), and the panes turn back into the document.
#include "layout/items/layoutitemfactory.h"
#include "layout/sheet/childsheet.h"
#include "layout/sheet/layouttree.h"

#include "support/hexception.h"

#include "../items/itemwindowfixture.h"
#include "../items/testlayoutitems.h"

#include "common/loggederrors.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace {

// Shows one colour that its record's subtype picks, and counts the records
// it took over and the items that live.
class ColourItem : public LayoutItem
{
    Q_OBJECT

public:
    // The type name is the key SetUp registers the class under, so a pane described back into a
    // document carries the same name as the record that filled it.
    ColourItem()
    {
        setItemType(QStringLiteral("ColourItem"));
        ++alive();
    }
    ~ColourItem() override { --alive(); }

    // One count shared by the whole process and returned by reference, so that the constructor and
    // destructor can change it. Compare it with a value taken beforehand, as items of another tree
    // may be alive too.
    static int &alive()
    {
        static int count = 0;
        return count;
    }

    // Subtype 0 gives (200, 40, 250), 1 gives (200, 100, 190) and 2 gives (200, 160, 130), so
    // neighbouring panes differ. Subtypes 0 to 3 keep the components within the 0 to 255 a QColor
    // takes; -1 does not.
    static QColor colourOf(int subtype) { return QColor(200, 40 + 60 * subtype, 250 - 60 * subtype); }

    // The count is raised after the base class has returned, so a record whose takeover throws is
    // not counted.
    void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag) override
    {
        LayoutItem::applyLayoutElement(element, request, flag);
        ++applied;
    }

    // Counts for this item, not for its pane: when a second record fills the same pane, the new
    // item starts again from 0.
    int applied = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The whole widget is filled, so a test can read the pane's colour at any pixel inside it.
        QPainter painter(this);
        painter.fillRect(rect(), colourOf(subtype()));
    }
};

// A node class that cannot take one item type into a pane, as the
// application's panes cannot take an item whose container type is unknown:
// making the child throws, and the item goes.
class RefusingNode : public ChildSheet
{
    Q_OBJECT

public:
    RefusingNode(QWidget *parent, int id)
        : ChildSheet(parent, id)
    {
    }
    RefusingNode(QWidget *parent, int id, LayoutItem *content)
        : ChildSheet(parent, id, content)
    {
    }

    // A pane may be asked for without content, hence the null check before the type is read. A
    // refused item is deleted before the throw, because the exception leaves no node behind that
    // could own it.
    ChildSheet *createChild(ChildSheet *parent, int id, LayoutItem *content) override
    {
        if (content && content->itemType() == QLatin1String("OtherTestItem")) {
            delete content;
            throw HException(QStringLiteral("no pane takes an OtherTestItem"), HException::Internal);
        }
        return new RefusingNode(parent, id, content);
    }
    // A branch is never refused. It is a RefusingNode as well, so that a child made through it
    // meets the same createChild(), and so that iterators of the tree can hand it out as that
    // type.
    ChildSheet *createBranch(ChildSheet *parent, int id) override { return new RefusingNode(parent, id); }
};

using Tree = LayoutTree<ChildSheet>;

// Without children the node counts as a leaf; the id is what an item record's nodeId has to match.
LayoutDocSplit leaf(int id)
{
    LayoutDocSplit node;
    node.id = id;
    return node;
}

// The first child becomes the left or the upper pane. The extents are proportions until the
// splitter is laid out: 30 and 70 share whatever length there is. The split node gets no id here.
LayoutDocSplit split(int orientation, const LayoutDocSplit &first, int firstExtent, const LayoutDocSplit &second,
                     int secondExtent)
{
    LayoutDocSplit node;
    node.orientation = orientation;
    node.children.emplace_back(first, firstExtent);
    node.children.emplace_back(second, secondExtent);
    return node;
}

// A nodeId that no leaf of the description has is not fatal to a load: it is logged as "UUIDs
// don't match" and the other records are still followed.
LayoutDocItem record(int nodeId, const QString &type, int subtype = -1)
{
    LayoutDocItem item;
    item.nodeId = nodeId;
    item.itemType = type;
    item.subtype = subtype;
    return item;
}

// SetUp hosts an empty tree in a window and prepares a document without loading it, so a test can
// change the document first and choose when to load and when to show.
class LayoutTreeWindowTest : public ItemWindowFixture
{
protected:
    // The ids must stay consecutive: id - kP is the subtype of a pane's item, and kP + index is
    // the pane of the item at that index. The helpers below that write 9001 out rely on the value
    // of kP too.
    static constexpr int kP = 9001;
    static constexpr int kQ = 9002;
    static constexpr int kR = 9003;

    void SetUp() override
    {
        ItemWindowFixture::SetUp();
        // A skip in the base class ends only its own SetUp, so this one has to return by itself.
        // TearDown still runs afterwards, with tree and window empty, where reset() does nothing.
        if (IsSkipped())
            return;
        LayoutItemFactory::init();
        // Records name their item types by these strings. A load that meets a name without a
        // creator ends with an exception, so the registration comes before any load.
        LayoutItemFactory::registerCreator<ColourItem>(QStringLiteral("ColourItem"));
        LayoutItemFactory::registerCreator<PatternItem>(QStringLiteral("PatternItem"));
        // Hosted as a sheet hosts its tree.
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        // Without margins the root fills the window, so the size a test shows the window with is
        // the size of the sheet.
        layout->setContentsMargins(0, 0, 0, 0);
        tree = std::make_unique<Tree>(window.get());
        layout->addWidget(&tree->root());
        // P | (Q over R), P taking 30 of 100.
        document.splitDescription = split(LayoutDocSplit::SideBySide, leaf(kP), 30,
                                          split(LayoutDocSplit::Stacked, leaf(kQ), 50, leaf(kR), 50), 70);
        // The records stand in the order P, Q, R with subtypes 0, 1, 2; tests that change items[1]
        // mean the record of Q.
        for (int id : {kP, kQ, kR})
            document.items.push_back(record(id, QStringLiteral("ColourItem"), id - kP));
    }

    void TearDown() override
    {
        // The tree goes first: its root sits in the window's layout and is thereby a child of the
        // window, which deletes its children when it is destroyed.
        tree.reset();
        window.reset();
        LayoutItemFactory::release();
        ItemWindowFixture::TearDown();
    }

    // Declared before the tree, so that members destroyed in reverse order also let the tree go
    // first.
    std::unique_ptr<QWidget> window;
    std::unique_ptr<Tree> tree;
    // Stays empty, so the loads in these tests have no cursor links to make.
    LayoutContext context;
    HLayoutDoc document;
};

TEST_F(LayoutTreeWindowTest, aDocumentBecomesSplitPanesInAWindowAndDescribesItselfBack)
{
    tree->resetAndLoadLayoutDoc(context, document, StLayoutContext());
    ChildSheet &root = tree->root();
    ASSERT_FALSE(root.isLeaf());
    EXPECT_EQ(root.orientation(), Qt::Horizontal);
    EXPECT_EQ(root.storedSizes(), QList<int>({30, 70}));
    EXPECT_EQ(root.firstChild()->id(), kP);
    ASSERT_FALSE(root.secondChild()->isLeaf());
    EXPECT_EQ(root.secondChild()->orientation(), Qt::Vertical);
    EXPECT_EQ(root.secondChild()->firstChild()->id(), kQ);
    EXPECT_EQ(root.secondChild()->secondChild()->id(), kR);

    // Not laid out yet: the extents share the splitter's length as 30 to 70.
    const HLayoutDoc described = tree->toLayoutDoc();
    const LayoutDocSplit &top = described.splitDescription;
    // The loaded description set no id for its split nodes; the one described back carries the id
    // the tree's root has.
    EXPECT_EQ(top.id, root.id());
    EXPECT_EQ(top.orientation, LayoutDocSplit::SideBySide);
    ASSERT_EQ(top.children.size(), 2u);
    EXPECT_EQ(top.children[0].id, kP);
    EXPECT_TRUE(top.children[0].isLeaf());
    // Just the ratio can be checked, as the length is shared in whole pixels: 299 and 701 of 1000
    // would give 299 * 70 / 701, about 29.9, which is within the tolerance.
    EXPECT_NEAR(top.children[0].extent * 70.0 / top.children[1].extent, 30.0, 0.5);
    EXPECT_EQ(top.children[1].orientation, LayoutDocSplit::Stacked);
    ASSERT_EQ(top.children[1].children.size(), 2u);
    EXPECT_EQ(top.children[1].children[0].id, kQ);
    EXPECT_EQ(top.children[1].children[1].id, kR);
    ASSERT_EQ(described.items.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(described.items[index].nodeId, kP + index);
        EXPECT_EQ(described.items[index].itemType, QStringLiteral("ColourItem"));
        EXPECT_EQ(described.items[index].subtype, index);
    }

    showActive(*window, QSize(1000, 400));
    const QImage picture = pictureOf(root, QStringLiteral("sheet"));
    const int width = picture.width();
    const QColor p = ColourItem::colourOf(0);
    // The left pane ends at 30 % of the width (less its share of the handle).
    const int edge = root.firstChild()->width();
    // The handle takes its width off before the panes share the rest. With a width of 1000 and a
    // handle of 5, the left pane would get 995 * 30 / 100 = 298 pixels.
    EXPECT_NEAR(edge, (width - root.handleWidth()) * 30 / 100, 2);
    EXPECT_EQ(picture.pixelColor(edge - 2, 200), p);
    EXPECT_NE(picture.pixelColor(edge + root.handleWidth() + 2, 200), p);
    // Q and R share a height of 400 equally, so row 50 lies well inside the upper pane and row 350
    // well inside the lower one.
    EXPECT_EQ(picture.pixelColor(width - 5, 50), ColourItem::colourOf(1));
    EXPECT_EQ(picture.pixelColor(width - 5, 350), ColourItem::colourOf(2));

    // Laid out: the extents are the splitter's sizes.
    const HLayoutDoc shown = tree->toLayoutDoc();
    EXPECT_EQ(shown.splitDescription.children[0].extent, root.sizes().at(0));
    EXPECT_EQ(shown.splitDescription.children[1].extent, root.sizes().at(1));
}

TEST_F(LayoutTreeWindowTest, leavesAndNodesAreVisitedInTheirOrders)
{
    tree->resetAndLoadLayoutDoc(context, document, StLayoutContext());
    ChildSheet &root = tree->root();
    ChildSheet *lower = root.secondChild();
    QList<ChildSheet *> leaves;
    for (Tree::LeafIterator it(*tree); !it.atEnd(); ++it)
        leaves << it.current();
    EXPECT_EQ(leaves, QList<ChildSheet *>({root.firstChild(), lower->firstChild(), lower->secondChild()}));
    QList<ChildSheet *> nodes;
    for (Tree::NodeIterator it(*tree); !it.atEnd(); ++it)
        nodes << it.current();
    // Nodes come in order: the first subtree, then the node itself, then the second subtree. The
    // root therefore stands second, after P, and the lower split stands between Q and R.
    EXPECT_EQ(nodes, QList<ChildSheet *>({root.firstChild(), &root, lower->firstChild(), lower, lower->secondChild()}));

    Tree::LeafIterator onQ(*tree, lower->firstChild());
    // The postfix increment returns the old position: the copy stays on Q while the iterator
    // itself moves on to R.
    Tree::LeafIterator before = onQ++;
    EXPECT_EQ(before.current(), lower->firstChild());
    EXPECT_EQ(onQ.current(), lower->secondChild());
    Tree other;
    Tree::LeafIterator foreign(other);
    // Assigning from an iterator of a different tree must leave this one where it was, on R, still
    // walking its own tree.
    onQ = foreign;
    EXPECT_EQ(onQ.current(), lower->secondChild()) << "an iterator of another tree is not taken";
    EXPECT_EQ(tree->findNodeByUuid(root.id()), &root);
    EXPECT_EQ(tree->findNodeByUuid(kR), lower->secondChild());
    EXPECT_EQ(tree->findNodeByUuid(-5), nullptr);
    EXPECT_EQ(tree->leafWithContent(lower->firstChild()->content()), lower->firstChild());
}

TEST_F(LayoutTreeWindowTest, theFocusMovesFromLeafToLeafAndWraps)
{
    tree->resetAndLoadLayoutDoc(context, document, StLayoutContext());
    showActive(*window, QSize(600, 400));
    ChildSheet *p = tree->findNodeByUuid(kP);
    ChildSheet *q = tree->findNodeByUuid(kQ);
    ChildSheet *r = tree->findNodeByUuid(kR);

    // Showing the window may already have given a pane the focus, and a focused leaf takes
    // precedence in activeLeaf(), which would hide the fallback checked next.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    // Nothing focused or current: the first leaf, which becomes current.
    EXPECT_EQ(tree->activeLeaf(), p);
    EXPECT_EQ(tree->currentItem(), p->content());
    // The current item's leaf.
    tree->setCurrentItem(q->content(), unsigned(kQ));
    EXPECT_EQ(tree->activeLeaf(), q);
    // Making an item current also marks it active and takes the mark from the item that was
    // current before.
    EXPECT_TRUE(q->content()->isActive());
    EXPECT_FALSE(p->content()->isActive());
    // The focused one wins over the current one.
    r->content()->setFocus(Qt::OtherFocusReason);
    // The focus may arrive only once events have been handled, so each move is waited for. The
    // wait is an ASSERT because the next move starts from the leaf that has the focus now.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->content()->hasFocus(); }));
    EXPECT_EQ(tree->activeLeaf(), r);

    // The leaves are in the order P, Q, R. From R the next is P again, from P the previous is R,
    // and from R the previous is Q.
    EXPECT_EQ(tree->focusNextLeaf(), p) << "after the last, the first";
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->content()->hasFocus(); }));
    EXPECT_EQ(tree->currentItem(), p->content());
    EXPECT_EQ(tree->focusPreviousLeaf(), r) << "before the first, the last";
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->content()->hasFocus(); }));
    EXPECT_EQ(tree->focusPreviousLeaf(), q);
    ASSERT_TRUE(QTest::qWaitFor([&] { return q->content()->hasFocus(); }));
    EXPECT_EQ(tree->focusLeaf(r), r);
    // A complete leaf with content of its own that was never put into this tree. Asking for it
    // must fall back to the active leaf, so R has to have the focus before the call.
    ChildSheet stranger(nullptr, 1, new TestItem);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->content()->hasFocus(); }));
    EXPECT_EQ(tree->focusLeaf(&stranger), r) << "not of this tree: the active leaf";

    // A tree nothing was loaded into is a single leaf, whose next and previous leaf are both
    // itself.
    Tree single;
    showActive(single.root(), QSize(200, 200));
    EXPECT_EQ(single.focusNextLeaf(), &single.root());
    EXPECT_EQ(single.focusPreviousLeaf(), &single.root());
}

TEST_F(LayoutTreeWindowTest, theRenderedSheetIsTheWindowAndCentresSmallContentsOnWhite)
{
    tree->resetAndLoadLayoutDoc(context, document, StLayoutContext());
    ChildSheet &root = tree->root();
    // With handles of no width the panes touch, so the comparison does not depend on how a style
    // draws a handle. The last check below also counts on Q starting right at P's width.
    root.setHandleWidth(0);
    root.secondChild()->setHandleWidth(0);
    showActive(*window, QSize(500, 300));
    QTest::qWait(20);
    const QImage grabbed = pictureOf(root, QStringLiteral("grab"));
    // QImages of different formats compare unequal even when they look the same, so the format is
    // fixed before the comparison.
    const QImage rendered = tree->renderToPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rendered, grabbed);

    // A content smaller than its pane: centred, white around it.
    ChildSheet *p = tree->findNodeByUuid(kP);
    p->setContent(new PatternItem);
    // Emptied for a moment, the pane was shrunk: laid out again first.
    ASSERT_TRUE(QTest::qWaitFor([p] { return p->content()->width() > 60; }));
    // Set after the splitter has laid the pane out, as that layout would otherwise replace the
    // size given here.
    p->content()->setGeometry(0, 0, 40, 20);
    const QImage centred = tree->renderToPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // In a pane of 150 by 300 the 40 by 20 content starts at (55, 140). Its last pixel is at
    // origin + (39, 19), so one column to the left of the origin and row 20 below it are already
    // background.
    const QPoint origin((p->width() - 40) / 2, (p->height() - 20) / 2);
    EXPECT_EQ(centred.pixelColor(origin), PatternItem::patternColor(0, 0));
    EXPECT_EQ(centred.pixelColor(origin + QPoint(39, 19)), PatternItem::patternColor(39, 19));
    EXPECT_EQ(centred.pixelColor(origin + QPoint(-1, 0)), QColor(Qt::white));
    EXPECT_EQ(centred.pixelColor(origin + QPoint(0, 20)), QColor(Qt::white));
    EXPECT_EQ(centred.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(centred.pixelColor(p->width() + 5, 5), ColourItem::colourOf(1));
}

TEST_F(LayoutTreeWindowTest, loadingFollowsEachRecordOfTheDocument)
{
    struct Case
    {
        const char *what;
        // Changes the document of P | (Q over R) of coloured items.
        void (*change)(HLayoutDoc &);
        // Part of the message of an error that is logged while the load carries on; null where the
        // case looks for none.
        const char *error;
        // The item type each leaf shows afterwards ("LayoutItem" the default
        // content),
        // and how often it took over a record.
        QStringList types;
        // 0 stands for a leaf whose content is not a ColourItem, since other contents do not count
        // their records.
        QList<int> applied;
        // Part of the message of the exception that ends the load; null where the load has to
        // return normally.
        const char *thrown;
    };
    // A record without a pane costs only the pane it should have filled, wherever it stands in the
    // list. An unknown type is different: with Q's record unknown, P has its item, while Q and R
    // are left with the default content.
    const Case cases[] = {
        {"every record", [](HLayoutDoc &) {}, nullptr, {"ColourItem", "ColourItem", "ColourItem"}, {1, 1, 1}, nullptr},
        {"a default record keeps the pane's content",
         [](HLayoutDoc &doc) { doc.items[1].itemType = QStringLiteral("LayoutItemDefault"); },
         nullptr,
         {"ColourItem", "LayoutItem", "ColourItem"},
         {1, 0, 1},
         nullptr},
        {"a record of no pane",
         [](HLayoutDoc &doc) { doc.items[0].nodeId = 4; },
         "UUIDs don't match",
         {"LayoutItem", "ColourItem", "ColourItem"},
         {0, 1, 1},
         nullptr},
        {"a record of no pane after the others",
         [](HLayoutDoc &doc) { doc.items[2].nodeId = 4; },
         "UUIDs don't match",
         {"ColourItem", "ColourItem", "LayoutItem"},
         {1, 1, 0},
         nullptr},
        {"of two records of one pane the later fills it",
         [](HLayoutDoc &doc) {
             // A pattern item names itself "LayoutItem".
             doc.items[1].itemType = QStringLiteral("PatternItem");
             // Makes four records for three panes. The new item has taken over its own record and
             // nothing else, so Q's count is 1 and not 2.
             doc.items.push_back(record(kQ, QStringLiteral("ColourItem"), 1));
         },
         nullptr,
         {"ColourItem", "ColourItem", "ColourItem"},
         {1, 1, 1},
         nullptr},
        {"an unknown type ends the load",
         [](HLayoutDoc &doc) { doc.items[1].itemType = QStringLiteral("NoSuchItem"); },
         nullptr,
         {"ColourItem", "LayoutItem", "LayoutItem"},
         {1, 0, 0},
         "NoSuchItem"},
    };
    // The cases share one tree, so each load also has to clear what the case before it left,
    // including the half-filled tree of a load that threw.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HLayoutDoc changed = document;
        c.change(changed);
        try {
            tree->resetAndLoadLayoutDoc(context, changed, StLayoutContext());
            // Reached only when the load returned, so a case that expects an exception fails here
            // if none came.
            EXPECT_EQ(c.thrown, nullptr);
        } catch (const HException &error) {
            ASSERT_NE(c.thrown, nullptr) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.thrown)));
            EXPECT_EQ(error.code(), HException::Internal);
        }
        if (c.error) {
            EXPECT_TRUE(tookLoggedError(c.error));
        }
        int index = 0;
        for (Tree::LeafIterator it(*tree); !it.atEnd(); ++it, ++index) {
            LayoutItem *content = it.current()->content();
            ASSERT_NE(content, nullptr) << "every pane has content";
            // value() gives an empty string or 0 past the end of the list, so a surplus pane shows
            // up as a failed comparison instead of an access out of range.
            EXPECT_EQ(content->itemType(), c.types.value(index)) << index;
            auto *coloured = qobject_cast<ColourItem *>(content);
            EXPECT_EQ(coloured ? coloured->applied : 0, c.applied.value(index)) << index;
        }
        // Without this check a tree with too few panes would pass, as the loop looks only at the
        // leaves it finds.
        EXPECT_EQ(index, 3);
    }
}

// Checks the node against its description: the splitter holds its two child
// nodes and nothing else, with the description's extents, and each pane
// shows the coloured item of its record (subtype = the pane's id - kP), or
// the content given for the id.
void expectBuiltAs(const ChildSheet &node, const LayoutDocSplit &description, const QHash<int, LayoutItem *> &given)
{
    // A leaf ends the recursion. A failing ASSERT returns from the current call alone, so the
    // sibling subtree and the following cases are still checked.
    if (description.isLeaf()) {
        ASSERT_TRUE(node.isLeaf()) << description.id;
        EXPECT_EQ(node.id(), description.id);
        ASSERT_EQ(node.count(), 1) << "pane " << description.id;
        ASSERT_NE(node.content(), nullptr);
        EXPECT_EQ(node.widget(0), node.content());
        if (given.contains(description.id)) {
            EXPECT_EQ(node.content(), given.value(description.id));
        } else {
            auto *coloured = qobject_cast<ColourItem *>(node.content());
            ASSERT_NE(coloured, nullptr) << "pane " << description.id;
            // The value of the fixture's kP, written out because that constant is protected and
            // out of reach for a free function. The two must be changed together.
            EXPECT_EQ(coloured->subtype(), description.id - 9001);
            EXPECT_EQ(coloured->applied, 1);
        }
        return;
    }
    ASSERT_FALSE(node.isLeaf()) << description.id;
    // Content left over from the time before the pane was split would appear here as a third
    // widget. The assertions also keep the recursion below from following children of a node that
    // was never split.
    ASSERT_EQ(node.count(), 2) << "its two child nodes and nothing else";
    EXPECT_EQ(node.widget(0), node.firstChild());
    EXPECT_EQ(node.widget(1), node.secondChild());
    EXPECT_EQ(node.orientation(), description.orientation == LayoutDocSplit::Stacked ? Qt::Vertical : Qt::Horizontal);
    // Compares the numbers of the description themselves, which holds because these trees have not
    // been shown and laid out.
    EXPECT_EQ(node.storedSizes(), QList<int>({description.children[0].extent, description.children[1].extent}));
    expectBuiltAs(*node.firstChild(), description.children[0], given);
    expectBuiltAs(*node.secondChild(), description.children[1], given);
}

// Splits nested on either side, several levels deep, are built as described
// whether the tree is reset first or a pane with a content is loaded into;
// that content stays in the first pane where the first record keeps it.
TEST_F(LayoutTreeWindowTest, nestedDocumentsAreBuiltAsDescribedIntoTheTreeOrIntoAPane)
{
    constexpr int side = LayoutDocSplit::SideBySide;
    constexpr int stacked = LayoutDocSplit::Stacked;
    const auto pane = [](int n) { return leaf(9001 + n); };
    struct Case
    {
        const char *what;
        LayoutDocSplit description;
        // Must equal the number of leaves in the description: it decides how many records are
        // made, for the ids from 9001 upwards.
        int panes;
    };
    // No extent is used twice, from 1 to 20 across the table, so sizes that end up at the wrong
    // node or in the wrong order cannot match by chance.
    const Case cases[] = {
        {"one pane", pane(0), 1},
        {"nested first", split(side, split(stacked, split(side, pane(0), 1, pane(1), 2), 3, pane(2), 4), 5, pane(3), 6),
         4},
        {"nested second",
         split(stacked, pane(0), 7, split(side, pane(1), 8, split(stacked, pane(2), 9, pane(3), 10), 11), 12), 4},
        {"both sides",
         split(side, split(stacked, pane(0), 13, pane(1), 14), 15,
               split(stacked, pane(2), 16, split(side, pane(3), 17, pane(4), 18), 19), 20),
         5},
    };
    for (const bool intoAPane : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (intoAPane ? ", into a pane" : ", reset"));
            HLayoutDoc nested;
            nested.splitDescription = c.description;
            for (int n = 0; n < c.panes; ++n)
                nested.items.push_back(record(9001 + n, QStringLiteral("ColourItem"), n));
            QHash<int, LayoutItem *> given;
            // The node the description is compared with: the root after a reset, or the pane that
            // was loaded into.
            const ChildSheet *start = &tree->root();
            if (!intoAPane) {
                tree->resetAndLoadLayoutDoc(context, nested, StLayoutContext());
            } else {
                // Gives the tree two panes, so that the load has a target below the root and a
                // neighbour it must leave alone.
                tree->root().resetTree();
                tree->root().split(Qt::Horizontal);
                ChildSheet *target = tree->root().secondChild();
                auto *kept = new TestItem;
                target->setContent(kept);
                // The default type tells the load to keep what the pane shows. No ColourItem is
                // then expected for 9001, and the entry in given makes expectBuiltAs look for the
                // kept item instead.
                nested.items.front().itemType = Tree::defaultItemType();
                given.insert(9001, kept);
                tree->loadLayoutDoc(*target, context, nested, StLayoutContext());
                start = target;
                // The target is turned into the top node of the loaded description in place: the
                // root still has two widgets, and the second is still the same node.
                ASSERT_EQ(tree->root().count(), 2);
                EXPECT_EQ(tree->root().widget(1), target);
            }
            expectBuiltAs(*start, c.description, given);
        }
    }
}

// A pane that cannot be made, first, inside or last in the tree, ends the
// load with its exception and leaves a tree whose every split node holds its
// two children and nothing else, so that it still describes itself. The
// items made for the panes not built go with the load.
TEST_F(LayoutTreeWindowTest, aPaneThatCannotBeMadeLeavesEverySplitNodeWithBothChildren)
{
    // The factory must know the type, or the load would fail for an unknown type before a node
    // could refuse the item.
    LayoutItemFactory::registerCreator<OtherTestItem>(QStringLiteral("OtherTestItem"));
    for (int refused = 0; refused < 3; ++refused) {
        SCOPED_TRACE(refused);
        const int aliveBefore = ColourItem::alive();
        // Hides the fixture's tree, which stays empty in this test and so adds nothing to the
        // count of living items.
        auto tree = std::make_unique<LayoutTree<RefusingNode>>();
        LayoutTree<RefusingNode> &refusing = *tree;
        HLayoutDoc changed = document;
        changed.items[std::size_t(refused)].itemType = QStringLiteral("OtherTestItem");
        EXPECT_THROW(refusing.resetAndLoadLayoutDoc(context, changed, StLayoutContext()), HException);
        int leaves = 0;
        for (LayoutTree<RefusingNode>::NodeIterator it(refusing); !it.atEnd(); ++it) {
            const RefusingNode *node = it.current();
            if (node->isLeaf()) {
                ++leaves;
                // A leaf may be left without content when the load breaks off, so 0 is accepted
                // here, while a split node has to have exactly two widgets.
                EXPECT_LE(node->count(), 1) << "pane " << node->id();
                continue;
            }
            ASSERT_NE(node->firstChild(), nullptr) << "node " << node->id();
            ASSERT_NE(node->secondChild(), nullptr) << "node " << node->id();
            EXPECT_EQ(node->count(), 2) << "node " << node->id();
        }
        EXPECT_GE(leaves, 1);
        // Each leaf left behind yields one item record, so the interrupted tree can still be
        // described in full.
        EXPECT_EQ(int(refusing.toLayoutDoc().items.size()), leaves);
        // Items that reached a pane go with the tree. Any surplus after this would be an item made
        // for a pane that was not built and then never deleted.
        tree.reset();
        EXPECT_EQ(ColourItem::alive(), aliveBefore);
    }
}

TEST_F(LayoutTreeWindowTest, aTreeGoingAwayTellsNoFocusChangeOfTheContentsItTakesWithIt)
{
    tree->resetAndLoadLayoutDoc(context, document, StLayoutContext());
    showActive(*window, QSize(600, 400));
    ChildSheet &root = tree->root();
    LayoutItem *focused = root.secondChild()->firstChild()->content();
    ASSERT_NE(focused, nullptr);
    focused->setFocusPolicy(Qt::StrongFocus);
    focused->setFocus();
    // Without the focus actually on the item, the tree would have no focus change to report and
    // the test would pass for nothing.
    QTRY_VERIFY(focused->hasFocus());
    int focusOuts = 0;
    QObject listener;
    // The listener sits on the root, while the focused item is in Q, two levels further down.
    QObject::connect(&root, &ChildSheet::signalContentFocusOut, &listener, [&focusOuts] { ++focusOuts; });
    // Deleting a widget that has the focus clears its focus, which is the moment a signal could
    // escape from the dying tree. The fixture's own reset() later finds the pointer empty.
    tree.reset();
    EXPECT_EQ(focusOuts, 0);
}

} // namespace

#include "layouttreewindow_test.moc"
