/*
 * Exercises ParamTreeModel, the item model over the parameter tree, on a small tree built anew for
 * each test. Changes are made under a ParamLocker and reach the model through queued signals, so a
 * test closes the locker's block and calls settle() before it expects the rows to have followed.
 * Rows come into being when fetched, and indexOf fetches those its path needs. Further tests
 * follow edits into transactions, and dragged nodes into mime data as text, paths and XML.
 */
#include "param/model/paramtreemodel.h"

#include "param/core/leaf.h"
#include "param/core/xmlsnapshot.h"
#include "param/model/parampathpayload.h"
#include "param/model/paramtreecolumn.h"
#include "param/model/paramtreeitem.h"
#include "param/model/paramtreepropertycolumn.h"
#include "param/model/paramtreerole.h"
#include "param/model/paramtreevaluecolumn.h"

#include "common/paramtreefixture.h"
#include "common/qtwarnings.h"
#include "common/testleaves.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <memory>

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::ParamTreeModel;
using testing_leaves::IntLeaf;
using testing_leaves::TextLeaf;

namespace {

// Delivers the queued change signals through which the model follows the tree.
void settle()
{
    // Handling one event can queue another, so several rounds are run to carry such a chain
    // through.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// System
//   a
//     count (int 1)
//     label (text "x")
//     sub
//       deep (int 7)
//   b
class ParamTreeModelTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        a = new Param(root(), QStringLiteral("a"));
        count = new IntLeaf(a, QStringLiteral("count"), 1);
        label = new TextLeaf(a, QStringLiteral("label"), QStringLiteral("x"));
        sub = new Param(a, QStringLiteral("sub"));
        deep = new IntLeaf(sub, QStringLiteral("deep"), 7);
        b = new Param(root(), QStringLiteral("b"));
    }

    // The order matters: the model refers to nodes of the tree, so it goes first, and what is
    // still queued is delivered before the base class takes the tree down.
    void TearDown() override
    {
        model.reset();
        settle();
        ParamTreeTest::TearDown();
    }

    // Without an argument the model shows the whole tree. The reference holds until the next call
    // or TearDown, since either destroys the model.
    ParamTreeModel &makeModel(Param *rootNode = nullptr)
    {
        model = std::make_unique<ParamTreeModel>(rootNode, nullptr, QStringLiteral("model"));
        return *model;
    }

    // A lookup is not passive: it creates the missing rows along the path. The index returned is
    // good only until rows change, so tests that keep one across a change store it as a
    // QPersistentModelIndex.
    QModelIndex indexOf(const QString &path, int column = 0)
    {
        bool ok = false;
        const QModelIndex index = model->indexFromPath(path, &ok, column);
        EXPECT_TRUE(ok) << qPrintable(path);
        return index;
    }

    Param *a = nullptr;
    IntLeaf *count = nullptr;
    TextLeaf *label = nullptr;
    Param *sub = nullptr;
    IntLeaf *deep = nullptr;
    Param *b = nullptr;
    std::unique_ptr<ParamTreeModel> model;
};

TEST_F(ParamTreeModelTest, passesQtsModelTesterWhileTheTreeChanges)
{
    ParamTreeModel &m = makeModel();
    m.insertColumn(new hmi::param::ParamTreePropertyColumn("name"));
    // The tester watches the model's signals and checks the rules of item models at each change.
    // In this mode it reports a breach as a Qt warning, so the empty warning list at the end is
    // the actual result of the test.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    // The rows below "a" are there without being asked for, since the tester fetches rows as it
    // walks the model.
    ASSERT_EQ(m.rowCount(indexOf(QStringLiteral("a"))), 3);

    IntLeaf *added = nullptr;
    {
        ParamLocker locker;
        added = new IntLeaf(a, QStringLiteral("added"), 3);
        // Marking the parent is what makes the model compare its child list again.
        a->markChanged();
    }
    settle();
    EXPECT_EQ(m.rowCount(indexOf(QStringLiteral("a"))), 4);
    // Rows count from 0, so #3 is the fourth: count, label, sub, added.
    EXPECT_EQ(m.nodeForIndex(indexOf(QStringLiteral("a/#3"))), added);

    {
        ParamLocker locker;
        delete label;
        a->markChanged();
    }
    settle();
    EXPECT_EQ(m.rowCount(indexOf(QStringLiteral("a"))), 3);

    {
        ParamLocker locker;
        count->setObjectName(QStringLiteral("total"));
    }
    settle();
    EXPECT_EQ(m.nodeForIndex(indexOf(QStringLiteral("a/total"))), count);

    {
        ParamLocker locker;
        count->setValue(42);
        deep->setValue(8);
    }
    settle();
    EXPECT_EQ(m.data(indexOf(QStringLiteral("a/total"))).toInt(), 42);
    EXPECT_EQ(m.data(indexOf(QStringLiteral("a/sub/deep"))).toInt(), 8);

    {
        ParamLocker locker;
        // The new child has the name of the old one and appears in the same transaction, so names
        // alone would not reveal the change. The deep leaf goes with its parent, and the fixture's
        // sub and deep must not be used from here on.
        delete sub;
        new Param(a, QStringLiteral("sub"));
        a->markChanged();
    }
    settle();
    // Replacing the root, the columns and the whole content also has to keep to the rules the
    // tester checks.
    m.setRootPath(QStringLiteral("/a"));
    m.setColumns({new hmi::param::ParamTreeValueColumn});
    m.refreshAll();
    EXPECT_EQ(takeQtWarnings(), QStringList());
}

TEST_F(ParamTreeModelTest, aChangedChildListReplacesOnlyTheRowsThatChanged)
{
    ParamTreeModel &m = makeModel();
    // A persistent index follows its row when others are removed and turns invalid when its own
    // row goes. It therefore shows whether a row was kept or removed and created again.
    const QPersistentModelIndex countRow = indexOf(QStringLiteral("a/count"));
    const QPersistentModelIndex subRow = indexOf(QStringLiteral("a/sub"));
    const QPersistentModelIndex deepRow = indexOf(QStringLiteral("a/sub/deep"));
    QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
    {
        ParamLocker locker;
        delete label;
        a->markChanged();
    }
    settle();
    ASSERT_EQ(removed.count(), 1);
    // The signal carries the parent, the first row and the last. The label was row 1 of "a", so
    // both numbers are 1, and sub moves up from 2 to 1.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 1);
    EXPECT_EQ(countRow.row(), 0);
    EXPECT_EQ(subRow.row(), 1);
    // The rows below a kept row stay as they were.
    EXPECT_TRUE(deepRow.isValid());
    EXPECT_EQ(m.nodeForIndex(deepRow), deep);
}

TEST_F(ParamTreeModelTest, aValueChangeRepaintsTheRowWithoutTouchingItsChildren)
{
    ParamTreeModel &m = makeModel();
    m.insertColumn(new hmi::param::ParamTreePropertyColumn("name"));
    const QModelIndex countIndex = indexOf(QStringLiteral("a/count"));
    // A repaint is announced by dataChanged alone; had the model replaced the row, the other two
    // spies would have counted it.
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    {
        ParamLocker locker;
        count->setValue(5);
    }
    settle();
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
    bool countRowRepainted = false;
    // Other signals are allowed beside the one looked for, which must span the row of count
    // exactly, from its first column to its second.
    for (const QList<QVariant> &signal : changed) {
        const QModelIndex topLeft = signal.at(0).toModelIndex();
        const QModelIndex bottomRight = signal.at(1).toModelIndex();
        if (topLeft == countIndex && bottomRight == countIndex.siblingAtColumn(1))
            countRowRepainted = true;
    }
    EXPECT_TRUE(countRowRepainted);
    EXPECT_EQ(m.data(countIndex).toInt(), 5);
}

TEST_F(ParamTreeModelTest, rowsAreCreatedOnlyWhenFetched)
{
    // No indexOf in this test: it would create the very rows whose absence is checked.
    ParamTreeModel &m = makeModel();
    EXPECT_EQ(m.rootNode(), root());
    ASSERT_EQ(m.rowCount(), 0);
    // True although the row count is 0, which lets a view offer to expand a node before its rows
    // exist.
    EXPECT_TRUE(m.hasChildren());
    EXPECT_TRUE(m.canFetchMore(QModelIndex()));

    m.fetchMore(QModelIndex());
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_FALSE(m.canFetchMore(QModelIndex()));
    const QModelIndex aIndex = m.index(0, 0);
    EXPECT_EQ(m.nodeForIndex(aIndex), a);
    // Fetching the top level creates the row of "a" but not the rows below it; each level is
    // fetched by itself.
    EXPECT_EQ(m.rowCount(aIndex), 0);
    EXPECT_TRUE(m.hasChildren(aIndex));
    m.fetchMore(aIndex);
    EXPECT_EQ(m.rowCount(aIndex), 3);
    EXPECT_EQ(m.parent(m.index(2, 0, aIndex)), aIndex);

    const QModelIndex bIndex = m.index(1, 0);
    EXPECT_FALSE(m.hasChildren(bIndex));
    EXPECT_EQ(m.rowCount(bIndex), 0);
    // Asking a childless node for its rows is its population.
    EXPECT_FALSE(m.canFetchMore(bIndex));
}

TEST_F(ParamTreeModelTest, onlyTheFirstColumnHasRows)
{
    ParamTreeModel &m = makeModel();
    m.insertColumn(new hmi::param::ParamTreePropertyColumn("name"));
    const QModelIndex aSecondColumn = indexOf(QStringLiteral("a"), 1);
    ASSERT_TRUE(aSecondColumn.isValid());
    EXPECT_EQ(m.rowCount(aSecondColumn), 0);
    EXPECT_FALSE(m.hasChildren(aSecondColumn));
    EXPECT_FALSE(m.canFetchMore(aSecondColumn));
}

TEST_F(ParamTreeModelTest, theNodeRoleAnswersTheRootNodeForTheInvalidIndex)
{
    // The model's root is "a" here, so paths start below it. The root has no row of its own and is
    // stood for by the invalid index.
    ParamTreeModel &m = makeModel(a);
    EXPECT_EQ(m.data(QModelIndex(), hmi::param::NodeRole).value<Param *>(), a);
    EXPECT_EQ(m.data(indexOf(QStringLiteral("sub")), hmi::param::NodeRole).value<Param *>(), sub);
    // Fixes the name the pointer type is registered under, namespace included, for code that looks
    // the type up by name.
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<Param *>()), "hmi::param::Param*");
}

TEST_F(ParamTreeModelTest, rowsOfDestroyedNodesStayEmptyUntilTheirParentIsRefreshed)
{
    ParamTreeModel &m = makeModel();
    const QPersistentModelIndex subIndex = indexOf(QStringLiteral("a/sub"));
    {
        // The parent is not marked as changed, so the model keeps the row although its node is
        // gone.
        ParamLocker locker;
        delete sub;
    }
    settle();
    ASSERT_TRUE(subIndex.isValid());
    // The row must notice that its node no longer exists and give null, no data and no flags,
    // instead of following a pointer to a deleted node.
    EXPECT_EQ(m.nodeForIndex(subIndex), nullptr);
    EXPECT_FALSE(m.data(subIndex).isValid());
    EXPECT_EQ(m.flags(subIndex), Qt::NoItemFlags);
    EXPECT_FALSE(m.setData(subIndex, 1));
    {
        ParamLocker locker;
        // Now the model compares the children again and removes the row, which turns the
        // persistent index invalid.
        a->markChanged();
    }
    settle();
    EXPECT_FALSE(subIndex.isValid());
    EXPECT_EQ(m.rowCount(indexOf(QStringLiteral("a"))), 2);
}

TEST_F(ParamTreeModelTest, setRootPathReplacesTheRootOnlyForAnotherExistingNode)
{
    ParamTreeModel &m = makeModel();
    QSignalSpy rootChanged(&m, &ParamTreeModel::rootChanged);
    // This path has a space in place of a separator, so it names no node. Like the unknown and the
    // empty path, it is ignored without a signal and the root stays.
    m.setRootPath(QStringLiteral("/a/sub deep"));
    m.setRootPath(QStringLiteral("/nowhere"));
    m.setRootPath(QString());
    EXPECT_EQ(rootChanged.count(), 0);
    EXPECT_EQ(m.rootNode(), root());

    m.setRootPath(QStringLiteral("/a/sub"));
    ASSERT_EQ(rootChanged.count(), 1);
    EXPECT_EQ(rootChanged.at(0).at(0).toString(), QStringLiteral("/a/sub"));
    EXPECT_EQ(m.rootNode(), sub);
    EXPECT_EQ(m.nodeForIndex(indexOf(QStringLiteral("deep"))), deep);

    // Naming the present root again must not be announced as a change.
    m.setRootPath(QStringLiteral("/a/sub"));
    EXPECT_EQ(rootChanged.count(), 1);

    // Null stands for the root of the whole tree, which is reported as "/".
    m.setRootNode(nullptr);
    ASSERT_EQ(rootChanged.count(), 2);
    EXPECT_EQ(rootChanged.at(1).at(0).toString(), QStringLiteral("/"));
    EXPECT_EQ(m.rootNode(), root());
}

TEST_F(ParamTreeModelTest, indexFromPathResolvesOverTheModelsRows)
{
    {
        ParamLocker locker;
        // The step @anything below "b" has to find this child. In a/@/count, where "a" has no such
        // child, the step leaves the lookup at "a".
        new Param(b, QStringLiteral("pickSel"));
    }
    ParamTreeModel &m = makeModel();
    const struct
    {
        QString path;
        bool resolved;
        // For a path that does not resolve, this is the last node reached. In a/nothing/count the
        // lookup stops at "a" and does not go on to count.
        QString expectedPath;
    } cases[] = {
        {QStringLiteral("a/count"), true, QStringLiteral("/a/count")},
        {QStringLiteral("/a//label/"), true, QStringLiteral("/a/label")},
        {QStringLiteral("#0/#2/#0"), true, QStringLiteral("/a/sub/deep")},
        {QStringLiteral("a/./sub"), true, QStringLiteral("/a/sub")},
        {QStringLiteral("b/@anything"), true, QStringLiteral("/b/pickSel")},
        {QStringLiteral("a/@/count"), true, QStringLiteral("/a/count")},
        {QStringLiteral("a/#3"), false, QStringLiteral("/a")},
        {QStringLiteral("a/#-1"), false, QStringLiteral("/a")},
        {QStringLiteral("a/#x"), false, QStringLiteral("/a")},
        {QStringLiteral("a/nothing/count"), false, QStringLiteral("/a")},
        {QStringLiteral("a/~c.*"), false, QStringLiteral("/a")},
    };
    // A step such as #2 picks a row by number: #0/#2/#0 goes to the first row "a", its third row
    // sub, and the first row below that, deep.
    for (const auto &c : cases) {
        // Starts as the opposite of the expected result, so a call that leaves ok unwritten fails
        // in either case.
        bool ok = !c.resolved;
        const QModelIndex index = m.indexFromPath(c.path, &ok);
        EXPECT_EQ(ok, c.resolved) << qPrintable(c.path);
        Param *node = m.nodeForIndex(index);
        ASSERT_NE(node, nullptr) << qPrintable(c.path);
        EXPECT_EQ(node->path(), c.expectedPath) << qPrintable(c.path);
    }
    bool ok = false;
    // The empty path resolves to the root, whose index is the invalid one. Only ok tells this from
    // a failed lookup.
    EXPECT_FALSE(m.indexFromPath(QString(), &ok).isValid());
    EXPECT_TRUE(ok);
}

TEST_F(ParamTreeModelTest, indexFromPathAnnouncesTheRowsItCreates)
{
    // A second model that has no rows yet, so each insertion the spy counts comes from the lookup.
    ParamTreeModel fresh(nullptr, nullptr, QStringLiteral("fresh"));
    QSignalSpy freshInserted(&fresh, &QAbstractItemModel::rowsInserted);
    bool ok = false;
    const QModelIndex first = fresh.indexFromPath(QStringLiteral("#0/#0"), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(fresh.nodeForIndex(first), count);
    // One insertion for the top level and one for the rows of "a". All three children arrive in
    // the second, not just the one on the path.
    EXPECT_EQ(freshInserted.count(), 2);
    EXPECT_EQ(fresh.rowCount(first.parent()), 3);
}

TEST_F(ParamTreeModelTest, editsAreTransactionsOfTheirOwn)
{
    ParamTreeModel &m = makeModel();
    count->setRange(0, 10);
    const QModelIndex countIndex = indexOf(QStringLiteral("a/count"));

    EXPECT_TRUE(m.setData(countIndex, 5));
    EXPECT_EQ(count->committedValue(), 5);

    // The leaf takes the value; the transaction's validation then refuses it.
    EXPECT_TRUE(m.setData(countIndex, 50));
    // 50 lies above the limit of 10, so the value returns to the 5 committed before. A true result
    // from setData therefore does not prove that the value was kept.
    EXPECT_EQ(count->value(), 5);
    settle();
    EXPECT_EQ(m.data(countIndex).toInt(), 5);
}

TEST_F(ParamTreeModelTest, editsUnderTheCallersLockCommitWithItsTransaction)
{
    ParamTreeModel &m = makeModel();
    const QModelIndex countIndex = indexOf(QStringLiteral("a/count"));
    {
        // With the lock already held, setData joins the caller's transaction instead of committing
        // by itself.
        ParamLocker locker;
        EXPECT_TRUE(m.setData(countIndex, 9));
        // Inside the transaction the committed value is still 1, while the model already shows the
        // pending 9. Leaving the block commits it.
        EXPECT_EQ(count->committedValue(), 1);
        EXPECT_EQ(m.data(countIndex).toInt(), 9);
    }
    EXPECT_EQ(count->committedValue(), 9);
}

TEST_F(ParamTreeModelTest, nodesHeldByAnotherTransactionAreNotEditable)
{
    ParamTreeModel &m = makeModel();
    const QModelIndex countIndex = indexOf(QStringLiteral("a/count"));
    ASSERT_TRUE(m.flags(countIndex) & Qt::ItemIsEditable);
    {
        ParamLocker locker;
        // The claim on "a" outlasts this block and covers the leaf below it, so an edit made
        // afterwards in another transaction is turned away.
        a->setEditState(Param::LockedEdit);
        a->claimForCurrentTransaction();
    }
    EXPECT_FALSE(m.flags(countIndex) & Qt::ItemIsEditable);
    // Only editing is withdrawn; the node can still be dragged.
    EXPECT_TRUE(m.flags(countIndex) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(m.setData(countIndex, 3));
    EXPECT_EQ(count->value(), 1);
    settle();
}

TEST_F(ParamTreeModelTest, theRootsOwnRowCannotBeEdited)
{
    // The leaf is itself the model's root and so has only the invalid index, through which nothing
    // can be edited.
    ParamTreeModel &m = makeModel(count);
    EXPECT_FALSE(m.setData(QModelIndex(), 4));
    EXPECT_EQ(count->value(), 1);
    EXPECT_EQ(m.flags(QModelIndex()), Qt::NoItemFlags);
}

TEST_F(ParamTreeModelTest, columnsCanBeReplacedAndTheModeFollows)
{
    ParamTreeModel &m = makeModel();
    EXPECT_EQ(m.columnCount(), 1);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Value"));
    EXPECT_EQ(m.mode(), 0);

    // Without columns the mode is -1; it returns to 0 once there are columns again.
    m.removeAllColumns();
    EXPECT_EQ(m.columnCount(), 0);
    EXPECT_EQ(m.mode(), -1);
    m.setPropertyColumns({"name", "pathText"});
    EXPECT_EQ(m.mode(), 0);
    ASSERT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("pathText"));
    EXPECT_EQ(m.data(indexOf(QStringLiteral("a/sub"), 1)).toString(), QStringLiteral("/a/sub"));

    // Inserted at position 1, so pathText moves to 2.
    m.insertColumn(new hmi::param::ParamTreeValueColumn, 1);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("pathText"));
    // Not a column: the base model's answer, the section number.
    EXPECT_EQ(m.headerData(3, Qt::Horizontal).toInt(), 4);
}

TEST_F(ParamTreeModelTest, setModeRepaintsOnlyOnAChange)
{
    ParamTreeModel &m = makeModel();
    // Called for its effect: it creates the top level and the rows of "a", the two groups of rows
    // setMode has to repaint below.
    indexOf(QStringLiteral("a/count"));
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    m.setMode(0);
    EXPECT_EQ(changed.count(), 0);
    m.setMode(2);
    EXPECT_EQ(m.mode(), 2);
    // The top level and the rows of "a".
    EXPECT_EQ(changed.count(), 2);
}

class ParamTreeModelDragTest : public ParamTreeModelTest
{
protected:
    // The caller owns the object mimeData returns, so it is wrapped at once. The result is null
    // when there is nothing to drag. makeModel has to be called first, since the fixture starts
    // without a model.
    std::unique_ptr<QMimeData> drag(const QModelIndexList &indexes)
    {
        return std::unique_ptr<QMimeData>(model->mimeData(indexes));
    }
};

TEST_F(ParamTreeModelDragTest, aNodeDraggedInTwoColumnsIsCarriedOnce)
{
    ParamTreeModel &m = makeModel();
    m.insertColumn(new hmi::param::ParamTreePropertyColumn("name"));
    // Two indexes of one row, in columns 0 and 1, stand for one node and must not double it in the
    // text, the paths or the XML.
    const auto data = drag({indexOf(QStringLiteral("a/count")), indexOf(QStringLiteral("a/count"), 1)});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("/a/count=1\n"));
    EXPECT_EQ(ParamTreeModel::nodePaths(data.get()), QStringList{QStringLiteral("/a/count")});
    EXPECT_EQ(data->data(ParamTreeModel::xmlMimeType()).count("<count"), 1);
}

TEST_F(ParamTreeModelDragTest, theDraggedXmlRestoresTheSubtreeElsewhere)
{
    makeModel();
    {
        // The values are changed first, so that the ones found in the copy can only have come
        // through the XML.
        ParamLocker locker;
        count->setValue(12);
        deep->setValue(-3);
        label->setValue(QStringLiteral("moved"));
    }
    const auto data = drag({indexOf(QStringLiteral("a"))});
    ASSERT_TRUE(data);

    hmi::param::XmlSnapshot snapshot;
    snapshot.setContent(data->data(ParamTreeModel::xmlMimeType()));
    EXPECT_EQ(snapshot.mode(), hmi::param::XmlDebug);
    const QString xml = snapshot.toString();
    // The snapshot reads back in its debug mode, yet neither of these attributes may be in the
    // dragged text.
    EXPECT_FALSE(xml.contains(QStringLiteral(" addr=")));
    EXPECT_FALSE(xml.contains(QStringLiteral(" observerIdents=")));

    IntLeaf *copiedCount = nullptr;
    TextLeaf *copiedLabel = nullptr;
    IntLeaf *copiedDeep = nullptr;
    {
        ParamLocker locker;
        Param *copy = new Param(root(), QStringLiteral("copy"));
        // The copy's top node has another name than "a", but the nodes below it repeat the dragged
        // names and shape.
        copiedCount = new IntLeaf(copy, QStringLiteral("count"));
        copiedLabel = new TextLeaf(copy, QStringLiteral("label"));
        copiedDeep = new IntLeaf(new Param(copy, QStringLiteral("sub")), QStringLiteral("deep"));
        snapshot.restoreInto(copy);
    }
    EXPECT_EQ(copiedCount->value(), 12);
    EXPECT_EQ(copiedLabel->value(), QStringLiteral("moved"));
    EXPECT_EQ(copiedDeep->value(), -3);
    settle();
}

TEST_F(ParamTreeModelDragTest, severalNodesTravelInTheOrderOfTheIndexes)
{
    makeModel();
    // The invalid index is skipped, and the repeated one is dropped in favour of its first place,
    // so deep still comes before b.
    const auto data = drag({indexOf(QStringLiteral("a/sub/deep")), QModelIndex(), indexOf(QStringLiteral("b")),
                            indexOf(QStringLiteral("a/sub/deep"))});
    ASSERT_TRUE(data);
    // A leaf is written as its path and value, a structure as its path alone, each on a line of
    // its own.
    EXPECT_EQ(data->text(), QStringLiteral("/a/sub/deep=7\n/b\n"));
    const QStringList paths = ParamTreeModel::nodePaths(data.get());
    ASSERT_EQ(paths, (QStringList{QStringLiteral("/a/sub/deep"), QStringLiteral("/b")}));
    // The paths lead back to the nodes without the model, so a receiver needs nothing but the mime
    // data.
    EXPECT_EQ(hmi::param::ParamSys::findByPath(paths.at(0)), deep);
    EXPECT_EQ(hmi::param::ParamSys::findByPath(paths.at(1)), b);
    // The same paths in the form the measurement table reads.
    QStringList carried;
    ASSERT_TRUE(hmi::param::ParamPathPayload::fromBytes(data->data(hmi::param::ParamPathPayload::mimeType()), carried));
    EXPECT_EQ(carried, paths);
}

TEST_F(ParamTreeModelDragTest, nothingIsDraggedWithoutANode)
{
    makeModel();
    EXPECT_FALSE(drag({QModelIndex()}));
    EXPECT_FALSE(drag({}));
    QMimeData foreign;
    // The length is given because the text starts with a zero byte, at which a plain string would
    // end. These four bytes do not make a complete list, and the reader must answer with no paths
    // at all.
    foreign.setData(ParamTreeModel::pathsMimeType(), QByteArray("\x00\x00\x00\x05", 4));
    EXPECT_EQ(ParamTreeModel::nodePaths(&foreign), QStringList());
}

} // namespace
