// The rows of a parameter editor follow the list of paths they were given and
// the parameter tree below it: rows come and go in their place as paths
// resolve and nodes are hidden, and groups show only with a shown child.

#include "gui/editors/parampathselection.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/model/paramtreemodel.h"
#include "param/model/paramtreerole.h"
#include "param/values/boolvalueleaf.h"

#include "common/paramtreefixture.h"
#include "common/qtwarnings.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

using hmi::gui::ParamPathSelection;
using hmi::param::BoolValueLeaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::ParamTreeModel;

namespace {

// Delivers the work that a change to the tree has queued, so that a test can compare rows right
// after it. Callers let their ParamLocker scope end before they call it.
void settle()
{
    // Handling one event can post another, so a single pass could leave work behind. Three passes
    // cover short chains, and the fixed bound keeps the loop finite.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// System
//   a: alpha, beta, gamma, delta (boolean leaves)
//   g (a group entry: a boolean leaf tagged as such)
class ParamPathSelectionTest : public ParamTreeTest
{
protected:
    // The nodes are built under the lock first, then the two models over them. The tester is
    // attached last but before any path is applied, so it watches each row change a test makes.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        {
            ParamLocker locker;
            a = new Param(root(), QStringLiteral("a"));
            // The tests address these leaves by index: 0 is alpha, 1 beta, 2 gamma and 3 delta.
            for (const char *name : {"alpha", "beta", "gamma", "delta"})
                leaves << new BoolValueLeaf(a, QString::fromLatin1(name));
            // The group sits beside "a" under the root, so its path is "g". The tag is what
            // separates it from a plain row, which stays shown without children.
            group = new BoolValueLeaf(root(), QStringLiteral("g"), true);
            group->setTag(Param::MenuGroupEntryTag);
        }
        source = new ParamTreeModel(nullptr, nullptr, QStringLiteral("tree"));
        rows = std::make_unique<ParamPathSelection>(nullptr, QStringLiteral("rows"), source);
        // The selection owns the source from here on, so resetting rows deletes both models and
        // the raw pointer needs no delete of its own.
        source->setParent(rows.get());
        // In Warning mode a broken model rule is logged as a Qt warning instead of stopping the
        // program; the check in TearDown() turns it into a failure.
        tester = std::make_unique<QAbstractItemModelTester>(rows.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    void TearDown() override
    {
        // The tester goes before the model it watches, and both models go before the base class
        // takes down the tree whose nodes they show.
        tester.reset();
        rows.reset();
        settle();
        EXPECT_EQ(takeQtWarnings(), QStringList());
        ParamTreeTest::TearDown();
    }

    // The shown rows by node name, children after ">".
    QStringList shown() const
    {
        // Walks two levels, which is as deep as a list with ">" lines nests here. A group g with
        // the child alpha gives "g", ">alpha".
        QStringList names;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex top = rows->index(row, 0);
            names << nameOf(top);
            for (int child = 0; child < rows->rowCount(top); ++child)
                names << QLatin1Char('>') + nameOf(rows->index(child, 0, top));
        }
        return names;
    }

    QString nameOf(const QModelIndex &index) const
    {
        // The lock covers both the read of the node pointer and the copy of its name. A row
        // without a node reads "?", so a comparison fails instead of crashing.
        ParamLocker locker;
        const auto *node = rows->data(index, hmi::param::NodeRole).value<Param *>();
        return node ? node->objectName() : QStringLiteral("?");
    }

    void setActive(Param *node, bool active)
    {
        {
            // The inner scope releases the lock before settle() runs, so the model handles the
            // change with the lock free.
            ParamLocker locker;
            node->setActive(active);
            node->markChanged();
        }
        settle();
    }

    Param *a = nullptr;
    QList<BoolValueLeaf *> leaves;
    BoolValueLeaf *group = nullptr;
    ParamTreeModel *source = nullptr;
    std::unique_ptr<ParamPathSelection> rows;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ParamPathSelectionTest, showsTheListedRowsThatResolve)
{
    // In the second case ">a/beta" has no row above it to belong to and is dropped, while
    // ">a/gamma" goes under alpha. Positions count from 0, so "a/#2" is gamma and "a/#9" resolves
    // to nothing.
    const struct
    {
        const char *what;
        QStringList lines;
        QStringList expected;
    } cases[] = {
        {"children under the last top-level line",
         {"a/alpha", ">a/beta", ">a/gamma", "a/delta"},
         {"alpha", ">beta", ">gamma", "delta"}},
        {"a child line before any top-level line", {">a/beta", "a/alpha", ">a/gamma"}, {"alpha", ">gamma"}},
        {"paths that resolve nowhere or part of the way",
         {"a/alpha", "missing", "a/alpha/deeper", "a/#9", "a/beta"},
         {"alpha", "beta"}},
        {"the path language of the tree model", {"a/#2", "a/.", "a/@"}, {"gamma", "a", "a"}},
        {"a group with a shown child", {"g", ">missing", ">a/delta"}, {"g", ">delta"}},
        {"a group without a shown child", {"g", ">missing", "a/beta"}, {"beta"}},
        {"a plain row without shown children", {"a", ">missing"}, {"a"}},
        {"paths as they stand", {" a/alpha", "a/alpha "}, {}},
        {"an empty list", {}, {}},
    };
    for (const auto &c : cases) {
        // All cases run on the same model, so each list must also clear away the rows of the case
        // before it.
        rows->applyPaths(c.lines);
        EXPECT_EQ(shown(), c.expected) << c.what;
    }
}

TEST_F(ParamPathSelectionTest, aNewListReplacesTheOldRowsAtOnceAndTellsItsOutline)
{
    rows->applyPaths({QStringLiteral("a/alpha"), QStringLiteral("a/beta"), QStringLiteral("a/gamma")});
    // The spies start after the first list, so they count what the second one causes.
    QSignalSpy removals(rows.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy outlines(rows.get(), &ParamPathSelection::outlineChanged);
    // Newline, semicolon and carriage return all separate here, and the empty pieces between them
    // give no row: three rows come out of this text.
    rows->applyPathText(QStringLiteral("a/delta\n>a/alpha;;a/beta\r\n"));
    ASSERT_EQ(removals.count(), 1);
    // Arguments 1 and 2 are the first and last removed row. The three old rows leave in one
    // signal, 0 to 2, not one by one.
    EXPECT_EQ(removals.first().at(1).toInt(), 0);
    EXPECT_EQ(removals.first().at(2).toInt(), 2);
    EXPECT_EQ(shown(), (QStringList{"delta", ">alpha", "beta"}));
    ASSERT_EQ(outlines.count(), 1);
    // After the root's line, each outline line has one bar per level: alpha, a child of delta,
    // gets two.
    const QStringList outline = outlines.first().first().toString().split(QLatin1Char('\n'));
    ASSERT_EQ(outline.size(), 4);
    EXPECT_FALSE(outline.at(0).startsWith(QLatin1Char('|'))) << "the root's line";
    EXPECT_EQ(outline.mid(1), (QStringList{"|a/delta", "||a/alpha", "|a/beta"}));

    rows->appendPaths({QStringLiteral("a/gamma")});
    EXPECT_EQ(shown(), (QStringList{"delta", ">alpha", "beta", "gamma"}));
    EXPECT_EQ(outlines.count(), 2);
}

TEST_F(ParamPathSelectionTest, rowsAppendedBeforeAnyListAreNotShown)
{
    // The append is not kept for later either: the list applied next shows beta alone.
    rows->appendPaths({QStringLiteral("a/alpha")});
    EXPECT_EQ(rows->rowCount(), 0);
    rows->applyPaths({QStringLiteral("a/beta")});
    EXPECT_EQ(shown(), QStringList{"beta"});
}

TEST_F(ParamPathSelectionTest, aRowComesBackInItsPlace)
{
    // No node "late" exists yet. Its path takes no row but keeps its place between alpha and beta.
    rows->applyPaths(
        {QStringLiteral("a/alpha"), QStringLiteral("a/late"), QStringLiteral("a/beta"), QStringLiteral("a/gamma")});
    EXPECT_EQ(shown(), (QStringList{"alpha", "beta", "gamma"}));

    QSignalSpy insertions(rows.get(), &QAbstractItemModel::rowsInserted);
    {
        ParamLocker locker;
        new BoolValueLeaf(a, QStringLiteral("late"));
        a->markChanged();
    }
    settle();
    EXPECT_EQ(shown(), (QStringList{"alpha", "late", "beta", "gamma"})) << "resolved once it exists";
    ASSERT_EQ(insertions.count(), 1);
    EXPECT_EQ(insertions.first().at(1).toInt(), 1);

    {
        // A model that repaints every row, as a file-bound model does when the
        // file's state changes, hides it too.
        ParamLocker locker;
        leaves.at(1)->setActive(false);
    }
    // No settle() follows, so the row has to be gone by the time refreshAll() returns.
    source->refreshAll();
    EXPECT_EQ(shown(), (QStringList{"alpha", "late", "gamma"}));
    setActive(leaves.at(1), true);
    setActive(leaves.at(1), false);
    EXPECT_EQ(shown(), (QStringList{"alpha", "late", "gamma"}));
    EXPECT_EQ(nameOf(rows->index(2, 0)), QStringLiteral("gamma")) << "the rows after it move up";
    // Drops the insertions of late and of beta's earlier return, so that the count below belongs
    // to the last change alone.
    insertions.clear();
    setActive(leaves.at(1), true);
    EXPECT_EQ(shown(), (QStringList{"alpha", "late", "beta", "gamma"})) << "no longer hidden";
    ASSERT_EQ(insertions.count(), 1);
    // Beta returns behind alpha at 0 and late at 1, hence row 2.
    EXPECT_EQ(insertions.first().at(1).toInt(), 2);
}

TEST_F(ParamPathSelectionTest, aGroupHidesWithItsLastShownChild)
{
    rows->applyPaths(
        {QStringLiteral("g"), QStringLiteral(">a/alpha"), QStringLiteral(">a/beta"), QStringLiteral("a/gamma")});
    EXPECT_EQ(shown(), (QStringList{"g", ">alpha", ">beta", "gamma"}));
    // One shown child is enough to keep the group. It goes when beta is hidden too, and comes back
    // with alpha although beta stays hidden.
    setActive(leaves.at(0), false);
    EXPECT_EQ(shown(), (QStringList{"g", ">beta", "gamma"}));
    setActive(leaves.at(1), false);
    EXPECT_EQ(shown(), QStringList{"gamma"});
    setActive(leaves.at(0), true);
    EXPECT_EQ(shown(), (QStringList{"g", ">alpha", "gamma"}));

    // The group's help lists its shown rows.
    const QString help = rows->data(rows->index(0, 0), hmi::param::DescriptionRole).toString();
    QString alphaText;
    {
        ParamLocker locker;
        alphaText = leaves.at(0)->displayText();
    }
    // Beta is still hidden here, so the help has one entry, alpha's.
    EXPECT_EQ(help.count(QStringLiteral("<li>")), 1) << qPrintable(help);
    EXPECT_TRUE(help.contains(QStringLiteral("<li>") + alphaText)) << qPrintable(help);
    // Row 1 is gamma, because children of the group do not count among the top-level rows.
    EXPECT_EQ(rows->data(rows->index(1, 0), hmi::param::DescriptionRole),
              source->data(source->indexFromPath(QStringLiteral("a/gamma")), hmi::param::DescriptionRole))
        << "other rows answer as the source";
}

TEST_F(ParamPathSelectionTest, rowsFollowTheSourceWhenItsRowsMove)
{
    rows->applyPaths({QStringLiteral("a/gamma"), QStringLiteral("a/beta")});
    {
        ParamLocker locker;
        // Alpha leaves both the tree and the list, so from here leaves.at(0) is beta. In the
        // source beta moves from row 1 to row 0, while its row in the selection stays 1, as
        // listed.
        delete leaves.takeFirst();
        new BoolValueLeaf(a, QStringLiteral("epsilon"));
        a->markChanged();
    }
    settle();
    EXPECT_EQ(shown(), (QStringList{"gamma", "beta"}));
    const QModelIndex beta = source->indexFromPath(QStringLiteral("a/beta"));
    EXPECT_EQ(beta.row(), 0) << "the source's rows moved";
    EXPECT_EQ(rows->mapFromSource(beta.siblingAtColumn(0)), rows->index(1, 0));
    EXPECT_EQ(rows->mapToSource(rows->index(1, 0)), beta);

    // Edits go to the node of the row.
    EXPECT_TRUE(rows->setData(rows->index(1, 0), true, Qt::EditRole));
    // Taken after setData() has returned, and needed to read the leaf directly.
    ParamLocker locker;
    EXPECT_TRUE(leaves.at(0)->value());
}

TEST_F(ParamPathSelectionTest, withoutATreeModelThereAreNoRows)
{
    rows->applyPaths({QStringLiteral("a/alpha"), QStringLiteral("a/beta")});
    ASSERT_EQ(rows->rowCount(), 2);
    // It has three rows of its own, so a count of 0 shows that they are not passed through.
    QStandardItemModel plain(3, 1);
    rows->setSourceModel(&plain);
    EXPECT_EQ(rows->rowCount(), 0);
    EXPECT_EQ(rows->columnCount(), 0);
    EXPECT_EQ(rows->sourceModel(), nullptr);

    auto *tree = new ParamTreeModel(nullptr, nullptr, QStringLiteral("second"));
    // The paths outlive the change of source: no list is applied again, yet both rows return.
    rows->setSourceModel(tree);
    EXPECT_EQ(shown(), (QStringList{"alpha", "beta"})) << "mapped again over the new source";
    EXPECT_EQ(rows->mapToSource(rows->index(0, 0)).model(), tree);
    // The source is deleted while still set, and the selection must let go of it without being
    // told.
    delete tree;
    EXPECT_EQ(rows->rowCount(), 0);
    EXPECT_EQ(rows->mimeData({rows->index(0, 0)}), nullptr);
}

} // namespace
