/*
 * Checks how writes to parameter nodes are gathered under the global lock and committed or taken
 * back together when the outermost ParamLocker is released. The fixture gives the tests three
 * leaves under one group; a write made without a locker is a transaction of its own, so its result
 * can be read on the next line. Tests compare value, which shows a write at once, with
 * committedValue, which follows when the transaction ends. Others cover validation states, signal
 * counts, giving the lock away, nodes that throw, edit locks and the stamps drawn by several
 * threads.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramsysnotifier.h"
#include "param/core/paramunlocker.h"

#include "support/hexception.h"

#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <stdexcept>
#include <vector>

using namespace hmi::param;
using testing_leaves::IntLeaf;
using testing_leaves::RealLeaf;

namespace {

class TransactionTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        // The locker is released at the end of this body, so the nodes' own transaction is over
        // before a test starts. The tests count on the start values 0, 0 and 1.0.
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        a = new IntLeaf(group, QStringLiteral("a"));
        b = new IntLeaf(group, QStringLiteral("b"));
        r = new RealLeaf(group, QStringLiteral("r"), 1.0);
    }

    Param *group = nullptr;
    IntLeaf *a = nullptr;
    IntLeaf *b = nullptr;
    RealLeaf *r = nullptr;
};

TEST_F(TransactionTest, nestedHoldsEndOneTransactionAtTheOutermostRelease)
{
    QSignalSpy changed(a, &Param::nodeChanged);
    quint64 transaction = 0;
    {
        ParamLocker outer;
        // Kept for two comparisons: the nested locker must see the same number, and the first
        // locker after the outermost release a greater one.
        transaction = ParamSys::currentTransaction();
        {
            ParamLocker inner;
            EXPECT_EQ(ParamSys::currentTransaction(), transaction);
            a->setValue(1);
        }
        EXPECT_EQ(changed.count(), 0) << "the inner release must not end the transaction";
        EXPECT_EQ(a->committedValue(), 0);
        a->setValue(2);
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(a->committedValue(), 2);
    EXPECT_FALSE(ParamSys::isLocked());

    ParamLocker next;
    EXPECT_GT(ParamSys::currentTransaction(), transaction);
}

TEST_F(TransactionTest, secondThreadWaitsForTheOwnersOutermostRelease)
{
    // The flags are atomic because this thread reads them while the other runs. seenByOtherThread
    // can be a plain int, as it is read after wait() has returned.
    std::atomic<bool> started{false};
    std::atomic<bool> acquired{false};
    int seenByOtherThread = -1;
    QThread *other = nullptr;
    {
        ParamLocker outer;
        a->setValue(7);
        other = QThread::create([&] {
            started = true;
            ParamLocker locker;
            acquired = true;
            seenByOtherThread = a->committedValue();
        });
        other->start();
        // Without this loop the check below could pass just because the other thread had not
        // started. The sleep then gives it time to go from setting the flag to asking for the
        // lock.
        while (!started)
            QThread::yieldCurrentThread();
        QThread::msleep(50);
        EXPECT_FALSE(acquired) << "another thread entered while the lock was held";
        // Destroyed before outer, so the depth goes from 2 to 1 to 0 and the other thread gets in
        // at the last step.
        ParamLocker nested;
        EXPECT_FALSE(acquired);
    }
    // Waits outside the block on purpose: the other thread needs the lock to finish, so waiting
    // while holding it would run into the timeout.
    ASSERT_TRUE(other->wait(5000));
    delete other;
    EXPECT_TRUE(acquired);
    EXPECT_EQ(seenByOtherThread, 7) << "the other thread must see the committed change";
}

TEST_F(TransactionTest, contendingThreadsEachGetWholeTransactions)
{
    // Each thread adds one to both leaves in one transaction; a torn
    // transaction would let the two values drift apart.
    const int rounds = 200;
    auto worker = [&] {
        for (int i = 0; i < rounds; ++i) {
            ParamLocker locker;
            const int va = a->value();
            a->setValue(va + 1);
            // Invites the other thread in between the two writes, when a is already one ahead of
            // b.
            QThread::yieldCurrentThread();
            b->setValue(b->value() + 1);
            EXPECT_EQ(a->value(), b->value());
        }
    };
    QThread *t1 = QThread::create(worker);
    QThread *t2 = QThread::create(worker);
    t1->start();
    t2->start();
    ASSERT_TRUE(t1->wait(30000));
    ASSERT_TRUE(t2->wait(30000));
    delete t1;
    delete t2;
    ParamLocker locker;
    // Two threads of 200 rounds give 400. A round that read a stale value would overwrite the
    // other thread's addition and leave the sum short.
    EXPECT_EQ(a->committedValue(), 2 * rounds);
    EXPECT_EQ(b->committedValue(), 2 * rounds);
}

TEST_F(TransactionTest, oneInvalidNodeRejectsTheWholeTransaction)
{
    b->setRange(0, 10);
    QSignalSpy failures(ParamSysNotifier::instance(), &ParamSysNotifier::validationFailed);
    QSignalSpy aChanged(a, &Param::nodeChanged);
    {
        ParamLocker locker;
        a->setValue(5);
        // 11 is one above the upper limit. It is stored for now and refused at the release, which
        // also takes back the valid 5 and 2.5.
        b->setValue(11);
        r->setValue(2.5);
    }
    EXPECT_EQ(a->value(), 0);
    EXPECT_EQ(b->value(), 0);
    EXPECT_DOUBLE_EQ(r->value(), 1.0);
    EXPECT_EQ(aChanged.count(), 0);
    ASSERT_EQ(failures.count(), 1);
    EXPECT_TRUE(failures.at(0).at(0).toString().contains(QStringLiteral("b is out of range")));
    EXPECT_EQ(failures.at(0).at(1).toInt(), 0);
    EXPECT_FALSE(a->isChanged());

    // The next transaction starts clean: its valid change commits.
    a->setValue(3);
    // Readable at once, as the write above was made without a locker and so ended its own
    // transaction.
    EXPECT_EQ(a->committedValue(), 3);
}

// Transactions of many leaves, valid or with one invalid leaf at the start,
// in the middle or at the end: the passes over the pending set reach every
// member, whatever its place and however often the set grew.
TEST_F(TransactionTest, everyLeafOfALargeTransactionCommitsOrGoesBack)
{
    struct Case
    {
        int leaves;
        int invalidAt; // -1: every leaf valid
    };
    // Leaf i starts at i and is given i + 1, or 3 * leaves if it is the invalid one. For 65 leaves
    // the range is 0 to 130: the valid writes run from 1 to 65, and the invalid one is 195. A
    // refused case must therefore find each leaf back at its own index, which also shows values
    // swapped between leaves.
    const Case cases[] = {{1, -1},   {1, 0},   {64, -1},   {65, -1},   {65, 64},
                          {300, -1}, {300, 0}, {300, 150}, {300, 299}, {1000, 999}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.leaves << " leaves, invalid at " << c.invalidAt);
        Param *many = nullptr;
        std::vector<IntLeaf *> leaves;
        {
            ParamLocker locker;
            many = new Param(root(), QStringLiteral("many"));
            for (int i = 0; i < c.leaves; ++i) {
                leaves.push_back(new IntLeaf(many, QStringLiteral("leaf%1").arg(i), i));
                leaves.back()->setRange(0, 2 * c.leaves);
            }
        }
        std::vector<int> emissions(leaves.size(), 0);
        // Connected after the block that builds the tree, so signals from the nodes' creation are
        // not counted.
        for (size_t i = 0; i < leaves.size(); ++i)
            QObject::connect(leaves[i], &Param::nodeChanged, [&emissions, i] { ++emissions[i]; });
        int affected = 0;
        QObject::connect(many, &Param::affected, [&affected] { ++affected; });
        QSignalSpy failures(ParamSysNotifier::instance(), &ParamSysNotifier::validationFailed);
        {
            ParamLocker locker;
            for (int i = 0; i < c.leaves; ++i)
                leaves[i]->setValue(i == c.invalidAt ? 3 * c.leaves : i + 1);
        }
        const bool valid = c.invalidAt < 0;
        EXPECT_EQ(failures.count(), valid ? 0 : 1);
        // The parent signals once for the whole transaction, even with 1000 changed leaves under
        // it, and not at all if it was refused.
        EXPECT_EQ(affected, valid ? 1 : 0);
        for (int i = 0; i < c.leaves; ++i) {
            EXPECT_EQ(leaves[i]->committedValue(), valid ? i + 1 : i) << "leaf " << i;
            EXPECT_EQ(leaves[i]->value(), valid ? i + 1 : i) << "leaf " << i;
            EXPECT_FALSE(leaves[i]->isChanged()) << "leaf " << i;
            EXPECT_EQ(emissions[i], valid ? 1 : 0) << "leaf " << i;
        }
        ParamLocker locker;
        // The next case makes a node of the same name under the root, and the connection on many
        // refers to the local counter affected, so the node must go before the round ends.
        delete many;
    }
}

TEST_F(TransactionTest, nodesOutsideValidationAreCommittedUntested)
{
    b->setRange(0, 10);
    // b has no state of its own yet and takes this one from its parent, so 50 commits although the
    // range ends at 10.
    group->setSecondEditState(Param::DoNotValidate);
    b->setValue(50);
    EXPECT_EQ(b->committedValue(), 50);

    b->setSecondEditState(Param::Validate);
    b->setValue(60);
    // The refused write goes back to the last committed value, even though 50 itself lies outside
    // the range.
    EXPECT_EQ(b->value(), 50) << "the node's own state overrides its parent's";
}

// Validation states at several depths over nodes that share their
// ancestors, in one transaction each: an invalid leaf is refused exactly
// when its nearest ancestor with a state of its own (or the leaf itself)
// asks for validation, whatever the leaves changed before it answered for
// the ancestors they share. The chain is deeper than forty nodes.
TEST_F(TransactionTest, eachChangedNodeFollowsItsNearestValidationState)
{
    Param *unchecked = nullptr;
    Param *checkedInside = nullptr;
    IntLeaf *plainUnchecked = nullptr;
    IntLeaf *insideChecked = nullptr;
    IntLeaf *deepUnchecked = nullptr;
    IntLeaf *deepChecked = nullptr;
    IntLeaf *plainChecked = nullptr;
    {
        ParamLocker locker;
        unchecked = new Param(root(), QStringLiteral("unchecked"));
        // Both chain leaves and plainUnchecked hang below this node. Validation is switched on
        // again at two places: for the subtree of checkedInside and, further down, for the leaf
        // deepChecked alone.
        unchecked->setSecondEditState(Param::DoNotValidate);
        plainUnchecked = new IntLeaf(unchecked, QStringLiteral("plain"));
        checkedInside = new Param(unchecked, QStringLiteral("checked"));
        checkedInside->setSecondEditState(Param::Validate);
        insideChecked = new IntLeaf(checkedInside, QStringLiteral("leaf"));
        Param *chain = unchecked;
        for (int level = 0; level < 45; ++level) {
            chain = new Param(chain, QStringLiteral("level%1").arg(level));
            // deepChecked hangs under level40 while the chain runs on to level44. The two deep
            // leaves thus share 41 levels of the chain but end with opposite answers.
            if (level == 40)
                deepChecked = new IntLeaf(chain, QStringLiteral("checked"));
        }
        // Has no state of its own, nor has any of the 45 levels above it, so the search must climb
        // to unchecked.
        deepUnchecked = new IntLeaf(chain, QStringLiteral("leaf"));
        deepChecked->setSecondEditState(Param::Validate);
        plainChecked = new IntLeaf(group, QStringLiteral("checked"));
        for (IntLeaf *leaf : {plainUnchecked, insideChecked, deepUnchecked, deepChecked, plainChecked})
            leaf->setRange(0, 10);
    }
    struct Case
    {
        const char *what;
        std::vector<IntLeaf *> valid;
        IntLeaf *invalid;
        bool refused;
    };
    // The leaves in valid are written first and the invalid one last. In most rows they call for
    // the opposite answer on shared ancestors, so an answer remembered for the wrong node would
    // show.
    const Case cases[] = {
        {"under the unchecked node after a checked one inside it", {insideChecked}, plainUnchecked, false},
        {"in a checked node inside after an unchecked one", {plainUnchecked}, insideChecked, true},
        {"deep under the unchecked node after a checked one", {deepChecked, insideChecked}, deepUnchecked, false},
        {"a checked leaf deep in the chain after the chain's end", {deepUnchecked}, deepChecked, true},
        {"outside after unchecked ones", {plainUnchecked, deepUnchecked}, plainChecked, true},
        {"unchecked after one outside", {plainChecked}, deepUnchecked, false},
    };
    int value = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Runs through 1 to 9, which is 1 to 6 for these six cases. The valid writes stay within 0
        // to 10, and the invalid ones, 51 to 56, never do.
        value = value % 9 + 1;
        {
            ParamLocker locker;
            for (IntLeaf *leaf : c.valid)
                leaf->setValue(value);
            c.invalid->setValue(50 + value);
        }
        EXPECT_EQ(c.invalid->committedValue() == 50 + value, !c.refused);
        // The valid leaves share the fate of the invalid one: if it is refused, they lose their
        // value too.
        for (IntLeaf *leaf : c.valid)
            EXPECT_EQ(leaf->committedValue() == value, !c.refused);
        // Puts the leaves back to 0, including an out-of-range value that was committed unchecked,
        // so that the writes of the next case are real changes.
        ParamLocker locker;
        for (IntLeaf *leaf : {plainUnchecked, insideChecked, deepUnchecked, deepChecked, plainChecked})
            leaf->setValue(0);
    }
}

TEST_F(TransactionTest, changeSignalsGoOutOncePerTransaction)
{
    QSignalSpy aChanged(a, &Param::nodeChanged);
    QSignalSpy groupAffected(group, &Param::affected);
    QSignalSpy rootAffected(root(), &Param::affected);
    {
        ParamLocker locker;
        // Three writes to two leaves: the second write to a must not add a signal, nor may b add
        // one to the ancestors it shares with a.
        a->setValue(1);
        a->setValue(2);
        b->setValue(1);
    }
    EXPECT_EQ(aChanged.count(), 1);
    EXPECT_EQ(groupAffected.count(), 1);
    EXPECT_EQ(rootAffected.count(), 1);
}

// One transaction after another, each writing some leaves: every changed
// leaf signals once, and every node on its way up to the root once, however
// many changes under it meet there; a later transaction signals again.
TEST_F(TransactionTest, everyChangedNodeAndEveryAncestorSignalOnceInEachTransaction)
{
    Param *inner = nullptr;
    IntLeaf *deep = nullptr;
    {
        ParamLocker locker;
        inner = new Param(group, QStringLiteral("inner"));
        deep = new IntLeaf(inner, QStringLiteral("deep"));
    }
    int aChanged = 0, deepChanged = 0, deepAffected = 0, innerAffected = 0, groupAffected = 0, rootAffected = 0;
    QObject::connect(a, &Param::nodeChanged, [&aChanged] { ++aChanged; });
    QObject::connect(deep, &Param::nodeChanged, [&deepChanged] { ++deepChanged; });
    QObject::connect(deep, &Param::affected, [&deepAffected] { ++deepAffected; });
    QObject::connect(inner, &Param::affected, [&innerAffected] { ++innerAffected; });
    QObject::connect(group, &Param::affected, [&groupAffected] { ++groupAffected; });
    QObject::connect(root(), &Param::affected, [&rootAffected] { ++rootAffected; });

    struct Case
    {
        const char *what;
        std::vector<std::pair<IntLeaf *, int>> writes;
        // a's and deep's nodeChanged; deep's, inner's, group's and the
        // root's affected.
        int expected[6];
    };
    // The rows depend on their order, because each starts from the values the earlier ones left.
    // The sixth changes nothing only because a already holds 3 and deep 4. A changed leaf also
    // signals affected for itself, hence the third count follows the second.
    const Case cases[] = {
        {"a alone", {{a, 1}}, {1, 0, 0, 0, 1, 1}},
        {"deep alone", {{deep, 1}}, {0, 1, 1, 1, 1, 1}},
        {"a, then deep below the group that a reached", {{a, 2}, {deep, 2}}, {1, 1, 1, 1, 1, 1}},
        {"deep twice, then a", {{deep, 3}, {deep, 4}, {a, 3}}, {1, 1, 1, 1, 1, 1}},
        {"b alone", {{b, 1}}, {0, 0, 0, 0, 1, 1}},
        {"writes of the values held", {{a, 3}, {deep, 4}}, {0, 0, 0, 0, 0, 0}},
        {"deep again", {{deep, 5}}, {0, 1, 1, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The connections stay for the whole test, so the counters start again from 0 for each
        // transaction.
        aChanged = deepChanged = deepAffected = innerAffected = groupAffected = rootAffected = 0;
        {
            ParamLocker locker;
            for (const auto &write : c.writes)
                write.first->setValue(write.second);
        }
        const int counts[6] = {aChanged, deepChanged, deepAffected, innerAffected, groupAffected, rootAffected};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(counts[i], c.expected[i]) << "count " << i;
    }
}

TEST_F(TransactionTest, equalWritesStoreNothingAndNotifyNobody)
{
    testing_leaves::CountingObserver observer(nullptr, QStringLiteral("observer"));
    observer.watch(a);
    observer.watch(r);
    // Taken before the writes, to show that an equal write does not even draw a new stamp for the
    // leaf.
    const quint64 stampA = a->modificationStamp();
    const quint64 stampR = r->modificationStamp();
    QSignalSpy rChanged(r, &Param::nodeChanged);
    {
        ParamLocker locker;
        // setValue answers whether it changed the leaf: false for these two writes, true for the
        // 1.1 below.
        EXPECT_FALSE(a->setValue(0));
        EXPECT_FALSE(r->setValue(1.0 + 1e-12)) << "reals within tolerance are equal";
        EXPECT_FALSE(ParamSys::isPending(a));
        EXPECT_FALSE(ParamSys::isPending(r));
    }
    EXPECT_EQ(observer.calls, 0);
    EXPECT_EQ(rChanged.count(), 0);
    EXPECT_EQ(a->modificationStamp(), stampA);
    EXPECT_EQ(r->modificationStamp(), stampR);
    EXPECT_TRUE(r->setValue(1.1));
    EXPECT_EQ(rChanged.count(), 1);
}

TEST_F(TransactionTest, earlyEndKeepsTheTransactionNumber)
{
    QSignalSpy aChanged(a, &Param::nodeChanged);
    {
        ParamLocker locker;
        a->setValue(1);
        // Commits the 1 and emits its signal while the lock is still held. The second write is
        // then committed at the release.
        EXPECT_TRUE(ParamSys::commitOrRejectPending());
        EXPECT_EQ(aChanged.count(), 1);
        a->setValue(2);
    }
    EXPECT_EQ(a->committedValue(), 2);
    EXPECT_EQ(aChanged.count(), 1) << "one emission per transaction number";
}

TEST_F(TransactionTest, changeMadeDuringTheCommitIsCommittedToo)
{
    // A directly connected receiver writes another leaf while the commit runs.
    QObject::connect(a, &Param::nodeChanged, [this] { b->setValue(a->committedValue() * 10); });
    // The commit of 2 emits nodeChanged, whose receiver writes 2 * 10 to b. That write joins a
    // commit already running, and must be finished when this call returns.
    a->setValue(2);
    EXPECT_EQ(b->committedValue(), 20);
    EXPECT_FALSE(b->isChanged());
    QObject::disconnect(a, &Param::nodeChanged, nullptr, nullptr);

    QSignalSpy bChanged(b, &Param::nodeChanged);
    b->setValue(5);
    EXPECT_EQ(b->committedValue(), 5) << "a later change of that leaf must still commit";
    EXPECT_EQ(bChanged.count(), 1);
}

TEST_F(TransactionTest, releasingCompletelyRestoresTheDepth)
{
    ParamLocker l1;
    ParamLocker l2;
    ParamLocker l3;
    a->setValue(9);
    // Drops all three holds at once, from depth 3 to 0.
    ParamSys::releaseLockCompletely();
    EXPECT_FALSE(ParamSys::isLockedByCurrentThread());
    EXPECT_EQ(a->committedValue(), 9) << "giving the lock away ends the transaction";
    // Must come before the lockers are destroyed: each of the three gives back one hold, so the
    // old depth of 3 has to be in place again.
    ParamSys::reacquireLock();
    EXPECT_EQ(ParamSys::lockDepth(), 3);
}

TEST_F(TransactionTest, unlockerGivesTheLockBackWhenTheWaitThrows)
{
    ParamLocker l1;
    ParamLocker l2;
    a->setValue(3);
    try {
        // Gives up both holds until its destructor runs. The exception destroys it before the
        // handler is entered, so the lock is already back when the checks after the handler run.
        ParamUnlocker unlocker;
        EXPECT_FALSE(ParamSys::isLockedByCurrentThread());
        EXPECT_EQ(a->committedValue(), 3) << "giving the lock away ends the transaction";
        throw std::runtime_error("waiting failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(ParamSys::isLockedByCurrentThread());
    EXPECT_EQ(ParamSys::lockDepth(), 2);
    EXPECT_EQ(ParamSys::lockState(), ParamSys::Held);
}

TEST_F(TransactionTest, unlockerOfAThreadWithoutTheLockChangesNothing)
{
    {
        // With no hold to give up there is none to take back, so the lock must be free during the
        // unlocker's life and after it.
        ParamUnlocker unlocker;
        EXPECT_FALSE(ParamSys::isLocked());
    }
    EXPECT_FALSE(ParamSys::isLocked());
}

// A node whose check, commit or reject throws an exception that is not the
// program's own.
class ThrowingNode : public Param
{
public:
    enum Stage {
        None,
        Validation,
        Commit,
        Reject
    };
    using Param::Param;

    // Stands in for a setter: the node takes a new stamp and is marked as changed, so the passes
    // over the pending changes reach it.
    void change()
    {
        setStamp(ParamSys::nextStamp());
        markChanged(false);
    }
    bool isValid(QString *message) override
    {
        throwAt(Validation);
        return Param::isValid(message);
    }
    void commit() override
    {
        // Throws before the base class has done its part, so the node stays uncommitted and a
        // second pass meets it again. The other two overrides keep the same order.
        throwAt(Commit);
        Param::commit();
    }
    void reject() override
    {
        throwAt(Reject);
        Param::reject();
    }

    // With None the node behaves like a plain Param; the test sets a stage after change() and
    // clears it before the node goes.
    Stage stage = None;

private:
    void throwAt(Stage s) const
    {
        if (stage == s)
            throw std::runtime_error("node failed");
    }
};

TEST_F(TransactionTest, lockStateIsRestoredWhenANodeThrows)
{
    const struct
    {
        ThrowingNode::Stage stage;
        // A plain function pointer, which a lambda without captures converts to, so that all three
        // passes can be called the same way.
        void (*end)();
    } cases[] = {
        {ThrowingNode::Validation, [] { ParamSys::validatePendingChanges(); }},
        {ThrowingNode::Commit, &ParamSys::commitPendingChanges},
        {ThrowingNode::Reject, &ParamSys::rejectPendingChanges},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.stage));
        ParamLocker locker;
        auto *node = new ThrowingNode(group, QStringLiteral("throwing"));
        node->change();
        node->stage = c.stage;
        EXPECT_THROW(c.end(), std::runtime_error);
        EXPECT_EQ(ParamSys::lockState(), ParamSys::Held);

        // Second run, now from a state other than Held, to tell a pass that restores what it found
        // from one that ends in Held. Validation must leave Recycling in place, while commit and
        // reject must end in Held.
        ParamSys::setLockState(ParamSys::Recycling);
        EXPECT_THROW(c.end(), std::runtime_error);
        const int expected = c.stage == ThrowingNode::Validation ? ParamSys::Recycling : ParamSys::Held;
        EXPECT_EQ(ParamSys::lockState(), expected) << "validation restores the state it found";
        ParamSys::setLockState(ParamSys::Held);
        // The node must stop throwing before it is deleted and the locker ends the transaction; an
        // exception from that release would not be caught here.
        node->stage = ThrowingNode::None;
        delete node;
    }
}

TEST_F(TransactionTest, claimedNodesAreLockedForOtherTransactions)
{
    {
        ParamLocker locker;
        // Set on the group alone; a has no edit state of its own and follows it. Within the
        // claiming transaction a stays writable.
        group->setEditState(Param::LockedEdit);
        group->claimForCurrentTransaction();
        EXPECT_FALSE(a->isLockedByOtherTransaction());
        EXPECT_TRUE(a->setValue(4));
    }
    EXPECT_TRUE(a->isLockedByOtherTransaction()) << "outside any transaction it counts as locked";
    EXPECT_FALSE(a->setValue(5));
    EXPECT_EQ(a->value(), 4);

    // b is under the same claimed group, but its own state comes before the inherited one.
    b->setEditState(Param::UnlockedEdit);
    EXPECT_FALSE(b->isLockedByOtherTransaction());

    QSignalSpy editChanged(a, &Param::editStateChanged);
    // Takes away the lock that a inherited, so a announces the change although its own state was
    // not touched.
    group->setEditState(Param::InheritEdit);
    EXPECT_EQ(editChanged.count(), 1) << "descendants announce their parent's edit state";
    EXPECT_FALSE(a->isLockedByOtherTransaction());
}

TEST_F(TransactionTest, pendingSetIsOnlyReadableByTheOwner)
{
    // No locker is made here, so this thread does not own the lock and the query itself must
    // throw.
    try {
        ParamSys::isPending(a);
        FAIL() << "a thread without the lock read the pending set";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
}

TEST(StampTest, stampsStrictlyIncreaseAcrossThreads)
{
    const int perThread = 5000;
    // Both are sized before the threads start, and each thread fills its own, so nextStamp is the
    // one thing they share.
    QVector<quint64> first(perThread), second(perThread);
    QThread *t1 = QThread::create([&] {
        for (auto &s : first)
            s = ParamSys::nextStamp();
    });
    QThread *t2 = QThread::create([&] {
        for (auto &s : second)
            s = ParamSys::nextStamp();
    });
    t1->start();
    t2->start();
    t1->wait();
    t2->wait();
    delete t1;
    delete t2;
    // A set drops duplicates, so 2 * 5000 stamps must leave 10000 entries. Order is checked within
    // each thread, uniqueness over both.
    QSet<quint64> all;
    for (int i = 0; i < perThread; ++i) {
        if (i > 0) {
            EXPECT_GT(first[i], first[i - 1]);
            EXPECT_GT(second[i], second[i - 1]);
        }
        all.insert(first[i]);
        all.insert(second[i]);
    }
    EXPECT_EQ(all.size(), 2 * perThread) << "a stamp was handed out twice";
}

} // namespace
