/*
 * Checks a boolean leaf whose two directions differ: raising it tells the observers at once and
 * signals at commit, while lowering a committed raised flag is stored without telling anyone. The
 * fixture builds a group that holds the flag, and an observer watching it, in one transaction that
 * ends with SetUp, so each test starts from a committed false. A write made outside a ParamLocker
 * scope is committed by the time it returns. Tests open a locker where they must look at the state
 * before the commit or join several writes into one transaction.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/values/boolleaf.h"

#include <QSignalSpy>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

namespace {

class BoolLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("view"));
        flag = new BoolLeaf(group, QStringLiteral("dirty"), false);
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(flag);
    }

    // Raised and committed, with the observer's count back at 0.
    void raise()
    {
        flag->setValue(true);
        observer->calls = 0;
    }

    // Puts the flag's group in the hands of a transaction that has ended.
    void lockGroupInAnotherTransaction()
    {
        ParamLocker locker;
        // The lock goes on the group and not on the flag; the flag meets it through its parent.
        group->setEditState(Param::LockedEdit);
        group->claimForCurrentTransaction();
    }

    Param *group = nullptr;
    BoolLeaf *flag = nullptr;
    CountingObserver *observer = nullptr;
};

TEST_F(BoolLeafTest, raisingTellsObserversAtOnceAndSignalsAtCommit)
{
    QSignalSpy changed(flag, &Param::nodeChanged);
    QSignalSpy affected(group, &Param::affected);
    {
        ParamLocker locker;
        const quint64 stamp = flag->modificationStamp();
        EXPECT_TRUE(flag->setValue(true));
        // The observer is called inside setValue, with the transaction still open, while the spy
        // stays at 0 until the locker's scope ends.
        EXPECT_EQ(observer->calls, 1);
        EXPECT_GT(flag->modificationStamp(), stamp);
        EXPECT_EQ(changed.count(), 0);
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(affected.count(), 1);
    EXPECT_TRUE(flag->savedValue());
}

TEST_F(BoolLeafTest, loweringARaisedFlagTellsNobodyAndCommitsSilently)
{
    raise();
    // The spies are made after raise(), so the signals of that commit are not counted.
    QSignalSpy changed(flag, &Param::nodeChanged);
    QSignalSpy affected(group, &Param::affected);
    // The stamp must rise even though nobody is told, so that code comparing stamps still sees the
    // lowering.
    const quint64 stamp = flag->modificationStamp();
    EXPECT_TRUE(flag->setValue(false));
    EXPECT_EQ(observer->calls, 0);
    EXPECT_GT(flag->modificationStamp(), stamp);
    EXPECT_EQ(changed.count() + affected.count(), 0);
    EXPECT_FALSE(flag->value());
    EXPECT_FALSE(flag->savedValue()) << "the lowering is committed";
    EXPECT_FALSE(flag->isChanged());
}

TEST_F(BoolLeafTest, raisedAndLoweredInOneTransactionStillSignals)
{
    QSignalSpy changed(flag, &Param::nodeChanged);
    {
        // The saved value is still false when the flag is lowered here, so the silent path does
        // not apply: false, true, false ends where it began and yet signals once.
        ParamLocker locker;
        EXPECT_TRUE(flag->setValue(true));
        EXPECT_TRUE(flag->setValue(false));
    }
    EXPECT_FALSE(flag->savedValue());
    EXPECT_EQ(changed.count(), 1) << "only a committed raised flag lowers silently";
}

TEST_F(BoolLeafTest, anotherTransactionsLockRefusesRaisingButNotLowering)
{
    lockGroupInAnotherTransaction();
    ASSERT_TRUE(flag->isLockedByOtherTransaction());
    EXPECT_FALSE(flag->setValue(true));
    EXPECT_FALSE(flag->value());
    EXPECT_EQ(observer->calls, 0);

    {
        ParamLocker locker;
        // The lock has to be lifted before raise(), which would otherwise be refused as above; the
        // group is then locked again with the flag committed as true.
        group->setEditState(Param::InheritEdit);
        raise();
    }
    lockGroupInAnotherTransaction();
    EXPECT_TRUE(flag->setValue(false));
    EXPECT_FALSE(flag->value());
}

TEST_F(BoolLeafTest, equalValueStoresNothing)
{
    for (const bool value : {false, true}) {
        SCOPED_TRACE(value);
        // Brings the flag to the value under test. For false this changes nothing, for true it is
        // a real raise, so the count is cleared afterwards.
        flag->setValue(value);
        observer->calls = 0;
        const quint64 stamp = flag->modificationStamp();
        EXPECT_FALSE(flag->setValue(value));
        EXPECT_EQ(flag->modificationStamp(), stamp);
        EXPECT_EQ(observer->calls, 0);
        ParamLocker locker;
        EXPECT_FALSE(ParamSys::isPending(flag));
    }
}

TEST_F(BoolLeafTest, rejectedTransactionRestoresARaisedFlag)
{
    raise();
    IntLeaf *limited = nullptr;
    {
        // The limited leaf and its range are committed first, so the rejection below does not
        // concern its creation.
        ParamLocker locker;
        limited = new IntLeaf(group, QStringLiteral("limited"));
        limited->setRange(0, 1);
    }
    {
        ParamLocker locker;
        EXPECT_TRUE(flag->setValue(false));
        // 5 lies outside 0 to 1, which rejects the whole transaction when the locker ends and
        // takes the lowering of the flag back with it.
        limited->setValue(5);
    }
    EXPECT_TRUE(flag->value());
    EXPECT_TRUE(flag->savedValue());
    EXPECT_FALSE(flag->isChanged());
}

} // namespace
