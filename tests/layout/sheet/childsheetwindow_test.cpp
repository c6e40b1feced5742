/*
 * Drives a tree of panes in a real window, where a node holds either a content or two child nodes,
 * and reads back contents, ids, sizes and visibility after splitting, closing, swapping and
 * resetting. The root object stays the same throughout, but a split hands its id and content down
 * to the first child and gives the root a new id. Closing a pane works the other way and moves the
 * sibling's content or split up into the parent. Contents passed to a node are its to delete even
 * when it refuses them, which the tests follow with QPointer. Layout and a close from within an
 * event handler need the event loop, so the moment of a check matters there.
 */
#include "layout/items/layoutitem.h"
#include "layout/sheet/childsheet.h"

#include "config/layers/layerproperties.h"

#include "../items/itemwindowfixture.h"
#include "../items/testlayoutitems.h"

#include "common/loggederrors.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

// A content that asks its pane to close it from inside its own press
// handler, and goes on using itself after the request.
class SelfClosingItem : public TestItem
{
    Q_OBJECT

protected:
    // The two calls after the signal still use this item and the event. If the pane deleted the
    // item while handling the signal, they would work on a destroyed object, so the removal has to
    // wait until the handler has returned.
    void mousePressEvent(QMouseEvent *event) override
    {
        emit signalCloseEvent(false);
        setTitle(QStringLiteral("asked to close"));
        event->accept();
    }
};

// Gives a test a shown window with one root pane that holds a TestItem. The tests change that pane
// in place and fetch the inner nodes from it.
class ChildSheetWindowTest : public ItemWindowFixture
{
protected:
    void SetUp() override
    {
        ItemWindowFixture::SetUp();
        // A skip in the base class ends only the base function, so it has to be asked for here
        // before any widget is built. The window then stays null, which the reset in TearDown()
        // accepts.
        if (IsSkipped())
            return;
        // QSignalSpy can record the item argument of the focus signal only if its type is known to
        // the meta type system.
        qRegisterMetaType<LayoutItem *>();
        // Hosted as a sheet hosts its tree: a window of its own would
        // shrink to its new splitter's handle when split.
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The id comes from the counter that later splits also draw from, so nodes made afterwards
        // have higher ids. The window owns the pane as its child widget.
        root = new ChildSheet(window.get(), ++LayerProperties::layerIdCounter(), new TestItem);
        layout->addWidget(root);
        showActive(*window, QSize(801, 300));
    }

    void TearDown() override
    {
        // Deletes the root pane and its tree with the window while what the base fixture set up
        // still exists. The root pointer is invalid from here on.
        window.reset();
        ItemWindowFixture::TearDown();
    }

    // The content's width is the length that a side-by-side split shares.
    static void splitAtWidth(ChildSheet &pane, int width)
    {
        // Set by hand just before the split, so that the shared length does not depend on whether
        // a layout pass has already run: a width of 800 gives 400 and 400.
        pane.content()->setGeometry(0, 0, width, 50);
        pane.split(Qt::Horizontal);
    }

    std::unique_ptr<QWidget> window;
    ChildSheet *root = nullptr;
};

TEST_F(ChildSheetWindowTest, aSplitSharesTheContentsLengthAndGivesTheFirstChildThePane)
{
    struct Case
    {
        int width;
        QList<int> sizes;
        // The second child's content is given, not a default one.
        bool given;
    };
    // The length is halved in whole pixels: 801 gives 400 twice and the odd pixel is dropped, and
    // 2 gives 1 and 1. Half of 1 would be 0, but a part gets at least 1.
    const Case cases[] = {{801, {400, 400}, false}, {2, {1, 1}, true}, {1, {1, 1}, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        // The same root serves all cases, so the split of the case before has to go first.
        root->resetTree();
        LayoutItem *old = new TestItem;
        root->setContent(old);
        const int oldId = root->id();
        LayoutItem *given = c.given ? new TestItem : nullptr;
        // The width is set after the content is in its pane and directly before split() reads it.
        root->content()->setGeometry(0, 0, c.width, 50);
        root->split(Qt::Horizontal, given);
        EXPECT_FALSE(root->isLeaf());
        EXPECT_EQ(root->storedSizes(), c.sizes);
        ASSERT_NE(root->firstChild(), nullptr);
        ASSERT_NE(root->secondChild(), nullptr);
        // The first child continues the old pane under its old id, so whoever knows the pane by id
        // finds the same content there.
        EXPECT_EQ(root->firstChild()->id(), oldId);
        EXPECT_EQ(root->firstChild()->content(), old);
        ASSERT_NE(root->secondChild()->content(), nullptr);
        if (given) {
            EXPECT_EQ(root->secondChild()->content(), given);
        } else {
            // Without a given content the second child gets a default one, recognized by its type
            // name, instead of staying empty.
            EXPECT_EQ(root->secondChild()->content()->itemType(), QStringLiteral("LayoutItem"));
        }
        EXPECT_TRUE(old->isVisible());
        EXPECT_TRUE(root->secondChild()->content()->isVisible()) << "shown with the window";
        EXPECT_GT(root->secondChild()->id(), oldId);
        // The root's own new id is drawn last, so the order is first child, second child, root.
        EXPECT_GT(root->id(), root->secondChild()->id());
        EXPECT_EQ(root->content(), nullptr);
        EXPECT_FALSE(root->acceptDrops());
        EXPECT_EQ(root->count(), 2);
    }

    // A pane without content stays whole, and the content given goes.
    root->resetTree();
    // takeContent() hands the item over to the caller, who therefore has to delete it.
    delete root->takeContent();
    // A QPointer turns null when its object is deleted, which shows that the refused item is
    // neither kept nor leaked.
    QPointer<LayoutItem> refused = new TestItem;
    root->split(Qt::Horizontal, refused);
    EXPECT_TRUE(root->isLeaf());
    EXPECT_TRUE(refused.isNull());
}

TEST_F(ChildSheetWindowTest, closingAPaneLetsItsSiblingTakeThePlaceOfTheParent)
{
    // Root: P | (Q over R); closing P moves the lower split up, in order.
    LayoutItem *p = root->content();
    splitAtWidth(*root, 800);
    // Read after the split, because splitting gave the root a new id. That newer id is the one
    // that closing must keep.
    const int rootId = root->id();
    ChildSheet *right = root->secondChild();
    LayoutItem *q = right->content();
    // Q moves into the first child of this node and R is the default content of its second, so the
    // closing below has a whole split to move up and not just a content.
    right->split(Qt::Vertical);
    LayoutItem *r = right->secondChild()->content();
    // The root takes over the sibling's orientation as well as its two children, so it changes
    // from side by side to one over the other. The pointer to the right node is not used after
    // this.
    root->firstChild()->closeContent();
    EXPECT_EQ(root->id(), rootId);
    EXPECT_FALSE(root->isLeaf());
    EXPECT_EQ(root->orientation(), Qt::Vertical);
    EXPECT_EQ(root->firstChild()->content(), q);
    EXPECT_EQ(root->secondChild()->content(), r);
    EXPECT_EQ(root->count(), 2);
    Q_UNUSED(p);

    // Closing Q: its leaf sibling R fills the root, which becomes a leaf.
    root->firstChild()->closeContent();
    EXPECT_TRUE(root->isLeaf());
    EXPECT_EQ(root->id(), rootId);
    EXPECT_EQ(root->content(), r);
    EXPECT_EQ(root->firstChild(), nullptr);
    EXPECT_EQ(root->secondChild(), nullptr);
    EXPECT_EQ(root->count(), 1);
    EXPECT_TRUE(root->acceptDrops());

    // The root pane itself gets a fresh default content and stays one pane.
    root->closeContent();
    EXPECT_TRUE(root->isLeaf());
    ASSERT_NE(root->content(), nullptr);
    EXPECT_NE(root->content(), r);
    EXPECT_EQ(root->count(), 1);
}

TEST_F(ChildSheetWindowTest, swapsExchangeTwoContentsAndRefuseEmptyAndSplitPanes)
{
    LayoutItem *first = root->content();
    splitAtWidth(*root, 800);
    ChildSheet *left = root->firstChild();
    ChildSheet *right = root->secondChild();
    LayoutItem *second = right->content();
    // The panes stay where they are and only their contents change places, so left and right can
    // still be used afterwards.
    left->swapContent(right);
    EXPECT_EQ(left->content(), second);
    EXPECT_EQ(right->content(), first);

    // With one side empty the swap must do nothing. Otherwise the second item would move over and
    // leave the left pane empty.
    LayoutItem *taken = right->takeContent();
    left->swapContent(right);
    EXPECT_EQ(left->content(), second);
    EXPECT_EQ(right->content(), nullptr);
    // The taken item belongs to the test since takeContent() and is given back to the tree here.
    right->setContent(taken);

    // The root is split and has no content of its own to exchange, so this is reported as an error
    // and the left pane keeps its item.
    left->swapContent(root);
    EXPECT_TRUE(tookLoggedError("swapped"));
    EXPECT_EQ(left->content(), second);

    QPointer<LayoutItem> refused = new TestItem;
    // Refusing the item includes deleting it. Accepting it would add a third widget to the
    // splitter beside the two children.
    root->setContent(refused);
    EXPECT_TRUE(tookLoggedError("split pane"));
    EXPECT_EQ(root->content(), nullptr);
    EXPECT_EQ(root->count(), 2);
    EXPECT_TRUE(refused.isNull()) << "nothing else holds it";
}

TEST_F(ChildSheetWindowTest, effectiveSizesAreTheStoredOnesWhileTheSplitterReportsZeros)
{
    // Split but not laid out yet: the splitter reports zeros.
    splitAtWidth(*root, 800);
    // Has to be checked before any event is processed, since the wait below lets the layout run
    // and ends the state under test.
    ASSERT_EQ(root->sizes(), QList<int>({0, 0}));
    EXPECT_EQ(root->effectiveSizes(), QList<int>({400, 400}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->sizes() != QList<int>({0, 0}); }));
    root->setSizes({100, 600});
    // The splitter may fit the requested 100 and 600 to its real width, so the effective sizes are
    // compared with what it reports, while the stored ones keep the request.
    EXPECT_EQ(root->effectiveSizes(), root->sizes());
    EXPECT_EQ(root->storedSizes(), QList<int>({100, 600}));
}

TEST_F(ChildSheetWindowTest, aContentClosedFromItsOwnPressHandlerGoesAfterTheHandler)
{
    splitAtWidth(*root, 800);
    auto *closing = new SelfClosingItem;
    root->secondChild()->setContent(closing);
    LayoutItem *kept = root->firstChild()->content();
    // Gives the layout time to place the new content, so that the click lands on it.
    QTest::qWait(20);
    QTest::mouseClick(closing, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The press handler has returned by now, and the postponed close gets its chance to run before
    // the tree is checked.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(root->isLeaf());
    EXPECT_EQ(root->content(), kept);
}

TEST_F(ChildSheetWindowTest, aFocusTwoLevelsDownReachesTheRootOnceWithItemAndPaneId)
{
    splitAtWidth(*root, 800);
    ChildSheet *right = root->secondChild();
    right->split(Qt::Vertical);
    ChildSheet *lower = right->secondChild();
    // Listens at the root only, so the signal has to climb through the right node first. Exactly
    // one signal must arrive, with the id of the lower pane and not that of a node it passed.
    QSignalSpy focus(root, &ChildSheet::signalContentGotFocus);
    lower->content()->notifyFocusIn();
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus.at(0).at(0).value<LayoutItem *>(), lower->content());
    EXPECT_EQ(focus.at(0).at(1).toUInt(), unsigned(lower->id()));
}

TEST_F(ChildSheetWindowTest, resetTreeLeavesOnePaneWithTheDefaultContentKeepingIdAndSizes)
{
    splitAtWidth(*root, 800);
    root->secondChild()->split(Qt::Vertical);
    // Id and sizes are those of the split root. The reset keeps them and does not bring back the
    // values from before the split.
    const int id = root->id();
    const QList<int> sizes = root->storedSizes();
    QPointer<ChildSheet> right = root->secondChild();
    root->resetTree();
    // No event is processed in between, so the nodes below the root must be gone as soon as
    // resetTree() returns.
    EXPECT_TRUE(right.isNull());
    EXPECT_TRUE(root->isLeaf());
    EXPECT_EQ(root->count(), 1);
    ASSERT_NE(root->content(), nullptr);
    EXPECT_EQ(root->content()->itemType(), QStringLiteral("LayoutItem"));
    EXPECT_TRUE(root->content()->isVisible());
    EXPECT_EQ(root->id(), id);
    EXPECT_EQ(root->storedSizes(), sizes);
    EXPECT_TRUE(root->acceptDrops());

    // Split again, and reset to a content of the caller's.
    splitAtWidth(*root, 800);
    // Read again, because the second split has given the root another id.
    const int splitId = root->id();
    auto *given = new TestItem;
    root->resetTree(given);
    EXPECT_TRUE(root->isLeaf());
    EXPECT_EQ(root->count(), 1);
    EXPECT_EQ(root->content(), given);
    EXPECT_TRUE(given->isVisible());
    EXPECT_EQ(root->id(), splitId);
}

// Contents given to panes of a tree that is not shown yet are shown with it,
// and those given to the panes of a shown tree at once: after splits (the
// content moves into the first child), a swap, a closed pane, a reset, and
// for an item that was hidden on purpose before it was set.
TEST_F(ChildSheetWindowTest, contentsSetBeforeOrAfterTheTreeIsShownAreShownWithIt)
{
    struct Row
    {
        const char *what;
        // Applied to a fresh tree, once before the window is shown and once after, so a row must
        // not rely on sizes from a layout.
        std::function<void(ChildSheet &)> change;
    };
    const Row rows[] = {
        {"a single pane", [](ChildSheet &) {}},
        {"split twice",
         [](ChildSheet &tree) {
             tree.split(Qt::Horizontal);
             tree.firstChild()->split(Qt::Vertical);
         }},
        {"split and swapped",
         [](ChildSheet &tree) {
             tree.split(Qt::Horizontal);
             tree.firstChild()->swapContent(tree.secondChild());
         }},
        {"split and a pane closed",
         [](ChildSheet &tree) {
             tree.split(Qt::Horizontal);
             tree.secondChild()->split(Qt::Vertical);
             tree.firstChild()->closeContent();
         }},
        {"split and reset",
         [](ChildSheet &tree) {
             tree.split(Qt::Vertical);
             tree.resetTree();
         }},
        {"an item hidden before it is set",
         [](ChildSheet &tree) {
             auto *item = new TestItem;
             // An explicit hide() makes Qt leave a widget hidden when its parent is shown, so the
             // pane has to show the item itself.
             item->hide();
             tree.setContent(item);
         }},
        {"a split pane given an item hidden before",
         [](ChildSheet &tree) {
             auto *item = new TestItem;
             item->hide();
             tree.split(Qt::Horizontal, item);
         }},
        {"emptied and split into a branch, split in turn",
         [](ChildSheet &tree) {
             // splitInto() needs an empty pane, so the first content is cleared away. The null
             // content leaves the first child empty, which allows it to be split in the next step.
             tree.clearTree();
             tree.splitInto(Qt::Horizontal, nullptr, new TestItem);
             tree.firstChild()->splitInto(Qt::Vertical, new TestItem, new TestItem);
         }},
    };
    for (const bool shownFirst : {false, true}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.what) + (shownFirst ? ", tree shown first" : ", tree shown after"));
            // Destroyed at the end of the round together with its tree, so no row sees the nodes
            // of another. The root of the fixture is not involved.
            QWidget holder;
            auto *layout = new QVBoxLayout(&holder);
            auto *tree = new ChildSheet(&holder, ++LayerProperties::layerIdCounter(), new TestItem);
            layout->addWidget(tree);
            if (shownFirst)
                showActive(holder, QSize(400, 300));
            row.change(*tree);
            if (!shownFirst)
                showActive(holder, QSize(400, 300));
            QList<ChildSheet *> leaves;
            QList<ChildSheet *> open{tree};
            // Walks the tree level by level, and a node that is no leaf has both children. In the
            // last row the root adds the branch and an item's pane, then the branch adds its two
            // panes, which makes three leaves.
            while (!open.isEmpty()) {
                ChildSheet *node = open.takeFirst();
                if (node->isLeaf())
                    leaves << node;
                else
                    open << node->firstChild() << node->secondChild();
            }
            // Without a leaf the loop below would check nothing and the row would pass.
            ASSERT_FALSE(leaves.isEmpty());
            for (ChildSheet *leaf : leaves) {
                ASSERT_NE(leaf->content(), nullptr);
                EXPECT_TRUE(leaf->content()->isVisible()) << "pane " << leaf->id();
            }
        }
    }
}

// Building down from a description: each child gets its given content, or
// is an empty branch to be split next; only an empty pane splits so.
TEST_F(ChildSheetWindowTest, splitIntoGivesEachChildItsContentOrAnEmptyBranch)
{
    struct Case
    {
        const char *what;
        bool firstGiven;
        bool secondGiven;
    };
    const Case cases[] = {
        {"two contents", true, true},
        {"a branch first", false, true},
        {"a branch second", true, false},
        {"two branches", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves a single pane without content, the only state that splitInto() accepts, whatever
        // the case before left behind.
        root->clearTree();
        ASSERT_TRUE(root->isLeaf());
        ASSERT_EQ(root->count(), 0);
        const int oldId = root->id();
        LayoutItem *first = c.firstGiven ? new TestItem : nullptr;
        LayoutItem *second = c.secondGiven ? new TestItem : nullptr;
        root->splitInto(Qt::Vertical, first, second);
        ASSERT_FALSE(root->isLeaf());
        EXPECT_EQ(root->orientation(), Qt::Vertical);
        EXPECT_EQ(root->count(), 2) << "its two children and nothing else";
        EXPECT_EQ(root->content(), nullptr);
        // Ids are handed on as in split(): the first child takes the old one, even when it is an
        // empty branch, and the root's new id is the highest.
        EXPECT_EQ(root->firstChild()->id(), oldId);
        EXPECT_GT(root->secondChild()->id(), oldId);
        EXPECT_GT(root->id(), root->secondChild()->id());
        EXPECT_FALSE(root->acceptDrops());
        // Pairs a child with what it was given. For a branch that is null, so its content must be
        // null too and its count 0, with no default content put in.
        for (const auto &[child, given] :
             {std::make_pair(root->firstChild(), first), std::make_pair(root->secondChild(), second)}) {
            EXPECT_TRUE(child->isLeaf());
            EXPECT_EQ(child->content(), given);
            EXPECT_EQ(child->count(), given ? 1 : 0);
            if (given) {
                EXPECT_TRUE(given->isVisible()) << "shown with the window";
            }
        }
        // A branch splits in turn.
        ChildSheet *branch = c.firstGiven ? root->secondChild() : root->firstChild();
        if (!c.firstGiven || !c.secondGiven) {
            auto *deeper = new TestItem;
            branch->splitInto(Qt::Horizontal, deeper, new TestItem);
            EXPECT_FALSE(branch->isLeaf());
            EXPECT_EQ(branch->firstChild()->content(), deeper);
        }
    }

    struct Refusal
    {
        const char *what;
        std::function<void(ChildSheet &)> prepare;
    };
    const Refusal refusals[] = {
        {"a pane with a content", [](ChildSheet &node) { node.resetTree(); }},
        {"a split node",
         [](ChildSheet &node) {
             node.resetTree();
             node.split(Qt::Horizontal);
         }},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        // resetTree() in both preparations works from any earlier state and leaves a default
        // content, which the second one then splits.
        r.prepare(*root);
        // Taken after the preparation, since a refusal must leave just this state: one content for
        // the filled pane, or no content and a count of 2 for the split node.
        const bool wasLeaf = root->isLeaf();
        LayoutItem *content = root->content();
        const int count = root->count();
        QPointer<LayoutItem> first = new TestItem;
        QPointer<LayoutItem> second = new TestItem;
        root->splitInto(Qt::Vertical, first, second);
        EXPECT_TRUE(tookLoggedError("empty single pane"));
        // Both items are deleted before the call returns, so a caller must not use them after a
        // refusal.
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(second.isNull());
        EXPECT_EQ(root->isLeaf(), wasLeaf);
        EXPECT_EQ(root->content(), content);
        EXPECT_EQ(root->count(), count);
    }
}

} // namespace

#include "childsheetwindow_test.moc"
