// The selection flag list: entries keyed by their number that start true
// with a change, entries beyond the fourth that start false without one,
// and an index outside the list that reads the first entry.

#include "config/selectionflaglist.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

#include <QSet>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class SelectionFlagListTest : public ParamTreeTest
{
};

TEST_F(SelectionFlagListTest, aNewListHoldsFourTrueEntriesUnderTheirOwnKeys)
{
    // Declared before the list on purpose: locals are destroyed in reverse order, so the list goes
    // away while the transaction is still open.
    ParamLocker locker;
    SelectionFlagList list(root(), QStringLiteral("list"));
    ASSERT_EQ(list.count(), 4);
    QStringList keys;
    for (int i = 0; i < list.count(); ++i) {
        DefaultTrueBoolParam *item = list.itemAt(i);
        EXPECT_TRUE(item->value()) << i;
        EXPECT_EQ(item->parentParam(), &list);
        EXPECT_EQ(list.childAt(i), item);
        keys << item->objectName();
    }
    EXPECT_EQ(keys,
              (QStringList{SelectionFlagList::numberedKey(1), SelectionFlagList::numberedKey(2),
                           SelectionFlagList::numberedKey(3), SelectionFlagList::numberedKey(4)}));
    // The comparison above would also hold if numberedKey gave one text for all four numbers; the
    // set drops duplicates, so a size of 4 shows that the keys differ.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 4);
}

TEST_F(SelectionFlagListTest, indexesOutsideTheListGiveTheFirstEntry)
{
    ParamLocker locker;
    SelectionFlagList list(root(), QStringLiteral("list"));
    // Three ways to miss a list of four: below the first index, just past the last one (4), and
    // far beyond it.
    for (int index : {-1, list.count(), 100})
        EXPECT_EQ(list.itemAt(index), list.itemAt(0)) << index;
    // Guards the loop above: an itemAt that ignored its index would pass there, but not here.
    EXPECT_EQ(list.itemAt(3), list.childAt(3));
}

TEST_F(SelectionFlagListTest, entriesBeyondTheFourthStartFalseAndACountBelowOneAddsNothing)
{
    ParamLocker locker;
    SelectionFlagList list(root(), QStringLiteral("list"));
    list.appendItems(0);
    list.appendItems(-3);
    EXPECT_EQ(list.count(), 4);
    list.appendItems(2);
    ASSERT_EQ(list.count(), 6);
    // Indexes 4 and 5 are the two entries just appended. Both carry the same extraKey, so beyond
    // the fourth entry a key no longer identifies an entry.
    for (int i : {4, 5}) {
        EXPECT_FALSE(list.itemAt(i)->value()) << i;
        EXPECT_EQ(list.itemAt(i)->objectName(), QLatin1String(SelectionFlagList::extraKey));
    }
}

TEST_F(SelectionFlagListTest, theFirstConstructorReportsAChangeTheSecondNone)
{
    ParamLocker locker;
    DefaultTrueBoolParam made(root(), QStringLiteral("made"));
    DefaultTrueBoolParam given(root(), QStringLiteral("given"), true);
    EXPECT_TRUE(made.value());
    EXPECT_TRUE(made.isChanged());
    EXPECT_TRUE(given.value());
    EXPECT_FALSE(given.isChanged());
}

TEST_F(SelectionFlagListTest, anEntryMadeUnderANodeHeldByAnotherTransactionStaysFalse)
{
    Param *held = nullptr;
    {
        ParamLocker locker;
        held = new Param(root(), QStringLiteral("held"));
        // The lock and the claim outlive this block. The locker opened after it is therefore
        // another transaction, and the list's entries cannot take their true start value under
        // this node.
        held->setEditState(Param::LockedEdit);
        held->claimForCurrentTransaction();
    }
    ParamLocker locker;
    SelectionFlagList list(held, QStringLiteral("list"));
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_FALSE(list.itemAt(i)->value()) << i;
        EXPECT_FALSE(list.itemAt(i)->isChanged()) << i;
    }
}

} // namespace
