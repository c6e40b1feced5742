/*
 * Drives computed nodes through a small subclass that adds up its input leaves, counting how often
 * the sum is really computed. A change of an input marks the node dirty and travels on to its
 * observers at once, while the computation waits for a read, a validation or the end of the
 * transaction. The tests change leaves under a lock and then compare call counts, stamps and the
 * dirty state. Since the set-up transaction has already computed the shared node, call counts are
 * compared with a value taken beforehand instead of with zero.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/computedparam.h"

#include <QList>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

namespace {

// The sum of its input leaves; counts its computations and fails on demand.
class SumParam : public ComputedParam
{
public:
    using ComputedParam::ComputedParam;

    // Registers the leaf twice: compute() reads m_leaves, and addInput() lets a change of the leaf
    // make the node dirty. A leaf in the list alone would be summed, but its changes would go
    // unnoticed.
    void addLeaf(IntLeaf *leaf)
    {
        m_leaves << leaf;
        addInput(leaf);
    }

    // The call is counted before the failure check, so failed attempts count too. On failure the
    // old sum stays in place, the text goes to m_errorText, and returning false leaves the node
    // dirty.
    bool compute() override
    {
        ++computeCalls;
        if (fail) {
            m_errorText = failText;
            return false;
        }
        // Starts from zero because the same member is filled again by each computation; otherwise
        // the new total would be added to the old one.
        sum = 0;
        for (IntLeaf *leaf : qAsConst(m_leaves))
            sum += leaf->value();
        return true;
    }

    int computeCalls = 0;
    int sum = 0;
    bool fail = false;
    QString failText;

private:
    QList<IntLeaf *> m_leaves;
};

class ComputedParamTest : public ParamTreeTest
{
protected:
    // The lock ends with this function, and the end of that transaction computes the node. Tests
    // therefore begin with a clean node whose sum is 1 + 2 = 3.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        a = new IntLeaf(root(), QStringLiteral("a"), 1);
        b = new IntLeaf(root(), QStringLiteral("b"), 2);
        sum = new SumParam(root(), QStringLiteral("sum"));
        sum->addLeaf(a);
        sum->addLeaf(b);
    }

    // Under the lock: change an input, so that the sum is dirty.
    void makeDirty()
    {
        a->setValue(a->value() + 1);
        ASSERT_TRUE(sum->isDirty());
    }

    IntLeaf *a = nullptr;
    IntLeaf *b = nullptr;
    SumParam *sum = nullptr;
};

// The second update finds the node clean and does nothing, hence one call for two reads. Only a is
// added, so the sum is 1.
TEST_F(ComputedParamTest, newNodeIsDirtyAndComputesOnFirstReadOnly)
{
    ParamLocker locker;
    SumParam fresh(nullptr, QStringLiteral("fresh"));
    fresh.addLeaf(a);
    EXPECT_TRUE(fresh.isDirty());
    EXPECT_EQ(fresh.computeCalls, 0);
    fresh.updateIfNeeded();
    fresh.updateIfNeeded();
    EXPECT_EQ(fresh.computeCalls, 1);
    EXPECT_FALSE(fresh.isDirty());
    EXPECT_EQ(fresh.sum, 1);
}

TEST_F(ComputedParamTest, inputChangeMakesItDirtyAtOnceButComputesOnlyOnTheNextRead)
{
    ParamLocker locker;
    CountingObserver observer(nullptr, QStringLiteral("observer"));
    observer.watch(sum);
    const int callsBefore = sum->computeCalls;
    // The sum becomes 1 + 10 = 11, but not before the read below; until then only the dirty state,
    // the stamp and the observer show the change.
    b->setValue(10);
    EXPECT_TRUE(sum->isDirty());
    EXPECT_EQ(observer.calls, 1);
    EXPECT_EQ(observer.lastSource, sum);
    EXPECT_GT(sum->modificationStamp(), b->modificationStamp());
    EXPECT_EQ(sum->computeCalls, callsBefore);
    sum->updateIfNeeded();
    EXPECT_EQ(sum->sum, 11);
    EXPECT_FALSE(sum->trigger()->isFired());
}

// The undo history asks a subtree's filtered stamp whether a snapshot may
// have changed: the node's refresh, which no snapshot shows, leaves it, while
// an edit of a leaf below the node raises it.
TEST_F(ComputedParamTest, onlyAnEditBelowItRaisesTheFilteredStampOfItsSubtree)
{
    ParamLocker locker;
    auto *below = new IntLeaf(sum, QStringLiteral("below"));
    sum->updateIfNeeded();
    // The second argument switches the filter on. Both stamps are taken after an update, so that
    // the later differences come from makeDirty() and the refresh alone.
    const quint64 filtered = sum->modificationStamp(true, true);
    const quint64 unfiltered = sum->modificationStamp(true, false);
    makeDirty();
    sum->updateIfNeeded();
    EXPECT_EQ(sum->modificationStamp(true, true), filtered) << "invalidated and computed again";
    EXPECT_GT(sum->modificationStamp(true, false), unfiltered);
    below->setValue(5);
    EXPECT_EQ(sum->modificationStamp(true, true), below->modificationStamp());
}

TEST_F(ComputedParamTest, manyInputChangesInOneTransactionComputeOnce)
{
    {
        ParamLocker locker;
        for (int i = 0; i < 50; ++i)
            sum->addLeaf(new IntLeaf(root(), QStringLiteral("in%1").arg(i)));
    }
    // Taken between the two transactions: adding the 50 leaves has led to a computation of its own
    // when the first lock was released.
    const int callsBefore = sum->computeCalls;
    {
        ParamLocker locker;
        // Each leaf changes twice within one transaction, 100 changes in all. Only the last value
        // counts, so the expected sum is 1 + 2 + 50 * 2 = 103.
        for (int round = 1; round <= 2; ++round) {
            for (int i = 0; i < 50; ++i)
                static_cast<IntLeaf *>(root()->child(QStringLiteral("in%1").arg(i)))->setValue(round);
        }
        EXPECT_EQ(sum->computeCalls, callsBefore);
    }
    ParamLocker locker;
    sum->updateIfNeeded();
    EXPECT_EQ(sum->computeCalls, callsBefore + 1)
        << "the end of the transaction validates, and so computes, once; the read costs nothing";
    EXPECT_EQ(sum->sum, 1 + 2 + 50 * 2);
}

TEST_F(ComputedParamTest, removedInputAndOtherNodesLeaveItClean)
{
    ParamLocker locker;
    auto *other = new IntLeaf(root(), QStringLiteral("other"));
    // Relies on the node being clean after the set-up: neither the removal itself nor the later
    // change of the removed leaf may make it dirty.
    sum->removeInput(a);
    other->setValue(1);
    a->setValue(5);
    EXPECT_FALSE(sum->isDirty());
}

TEST_F(ComputedParamTest, invalidInputBlocksComputationUntilItIsValidAgain)
{
    ParamLocker locker;
    a->setRange(0, 10);
    const int callsBefore = sum->computeCalls;
    // The leaf takes the value although it is out of range and merely becomes invalid. The update
    // then skips compute() and the node stays dirty, so the read after the correction gives 3 + 2
    // = 5.
    a->setValue(20);
    EXPECT_FALSE(sum->inputsValid());
    sum->updateIfNeeded();
    EXPECT_EQ(sum->computeCalls, callsBefore);
    EXPECT_TRUE(sum->isDirty());

    a->setValue(3);
    sum->updateIfNeeded();
    EXPECT_EQ(sum->computeCalls, callsBefore + 1);
    EXPECT_EQ(sum->sum, 5);
}

TEST_F(ComputedParamTest, failingComputeStaysDirtyKeepsTheTriggerStampAndRetries)
{
    ParamLocker locker;
    makeDirty();
    sum->fail = true;
    const int callsBefore = sum->computeCalls;
    // The trigger's stamp tells when the node last computed with success. Two failed updates make
    // two calls but leave the stamp alone; the first success raises it.
    const quint64 triggerStamp = sum->trigger()->modificationStamp();
    sum->updateIfNeeded();
    sum->updateIfNeeded();
    EXPECT_EQ(sum->computeCalls, callsBefore + 2);
    EXPECT_TRUE(sum->isDirty());
    EXPECT_EQ(sum->trigger()->modificationStamp(), triggerStamp);

    sum->fail = false;
    sum->updateIfNeeded();
    EXPECT_FALSE(sum->isDirty());
    EXPECT_GT(sum->trigger()->modificationStamp(), triggerStamp);
}

TEST_F(ComputedParamTest, isValidOfANodeThatCannotComputeGivesOneReason)
{
    // The field initial is what the message holds before validation, so the last case shows that
    // the reason is appended and does not replace earlier text.
    struct Case
    {
        const char *what;
        QString initial;
        QString errorText;
        bool invalidInput;
        QString expected;
    };
    const QString generic = QStringLiteral("The value of /node cannot be computed.");
    const Case cases[] = {
        {"stored error text", QString(), QStringLiteral("No probe"), false, QStringLiteral("No probe")},
        {"stored error text, inputs not asked", QString(), QStringLiteral("No probe"), true,
         QStringLiteral("No probe")},
        {"the input's own reason", QString(), QString(), true, QStringLiteral("a is out of range")},
        {"generic text naming the node", QString(), QString(), false, generic},
        {"generic text after earlier text", QStringLiteral("Earlier. "), QString(), false,
         QStringLiteral("Earlier. ") + generic},
    };
    ParamLocker locker;
    a->setRange(0, 100);
    for (const Case &c : cases) {
        a->setValue(7);
        auto *node = new SumParam(root(), QStringLiteral("node"));
        node->addLeaf(a);
        node->fail = true;
        node->failText = c.errorText;
        // Must run while a is still valid: only then is compute() called and the error text
        // stored. Setting a to 200 afterwards makes the input invalid, and validation has to
        // choose between the stored text and the input's reason.
        node->updateIfNeeded();
        if (c.invalidInput)
            a->setValue(200);
        ASSERT_TRUE(node->isDirty()) << c.what;

        EXPECT_FALSE(node->isValid(nullptr)) << c.what;
        QString message = c.initial;
        EXPECT_FALSE(node->isValid(&message)) << c.what;
        EXPECT_EQ(message, c.expected) << c.what;
        EXPECT_EQ(node->errorText(), c.errorText) << "validation never clears the text: " << c.what;
        // Frees the name, so that the next round's node is again /node, as the generic text
        // expects.
        delete node;
    }
    a->setValue(7);
}

TEST_F(ComputedParamTest, validNodeAddsNothingToTheMessage)
{
    ParamLocker locker;
    makeDirty();
    QString message;
    EXPECT_TRUE(sum->isValid(&message));
    EXPECT_FALSE(sum->isDirty()) << "validation brings the node up to date";
    EXPECT_TRUE(message.isEmpty());
}

// The node's inputs are the nodes its trigger watches. The trigger itself and a node already
// watched directly are left out, and only the fresh leaf is added.
TEST_F(ComputedParamTest, addInputIfNotWatchedSkipsNodesTheNodeWatchesItself)
{
    ParamLocker locker;
    auto *direct = new IntLeaf(root(), QStringLiteral("direct"));
    auto *fresh = new IntLeaf(root(), QStringLiteral("fresh"));
    sum->watch(direct);
    sum->addInputIfNotWatched(sum->trigger());
    sum->addInputIfNotWatched(direct);
    sum->addInputIfNotWatched(fresh);
    const QSet<Param *> &inputs = sum->trigger()->watchedParams();
    EXPECT_FALSE(inputs.contains(sum->trigger()));
    EXPECT_FALSE(inputs.contains(direct));
    EXPECT_TRUE(inputs.contains(fresh));
}

TEST_F(ComputedParamTest, changeReachesEveryNodeDownstreamAtOnce)
{
    ParamLocker locker;
    SumParam total(nullptr, QStringLiteral("total"));
    // Added without addLeaf(), so total computes 0 from an empty list; here only the passing on of
    // the change matters, from a through sum and total to watcher.
    total.addInput(sum);
    Trigger watcher(nullptr, QStringLiteral("watcher"));
    watcher.watch(&total);
    total.updateIfNeeded();
    // Clears whatever the set-up has fired, so that a fired watcher below can come only from the
    // change of a.
    watcher.acknowledge(ParamSys::nextStamp());

    a->setValue(9);
    EXPECT_TRUE(total.isDirty());
    EXPECT_TRUE(watcher.isFired());
}

TEST_F(ComputedParamTest, aNodeReadInARefusedTransactionComputesAgainFromTheRestoredInputs)
{
    {
        ParamLocker locker;
        a->setValue(4);
    }
    ParamLocker locker;
    // The read computes 40 + 2 = 42 from a value that is then refused. Rejecting brings back the
    // committed 4 and must also make the node dirty, or it would keep 42 instead of 4 + 2 = 6.
    a->setValue(40);
    sum->updateIfNeeded();
    ASSERT_EQ(sum->sum, 42);
    ParamSys::rejectPendingChanges();
    EXPECT_TRUE(sum->isDirty());
    sum->updateIfNeeded();
    EXPECT_EQ(sum->sum, 6);
}

TEST(ComputedParamLifetime, nodeDeletedWhilePendingOutsideATransactionIsNotComputed)
{
    // Objects outside the tree build their computed nodes without the lock;
    // such a node stays pending until the next transaction ends.
    int calls = 0;
    {
        class Counting : public ComputedParam
        {
        public:
            // The counter lives outside the object because it is read after the object is gone.
            Counting(int &calls)
                : ComputedParam(nullptr, QStringLiteral("loose"))
                , m_calls(calls)
            {
            }
            bool compute() override { return ++m_calls > 0; }

        private:
            int &m_calls;
        };
        Counting loose(calls);
        ASSERT_FALSE(ParamSys::isLocked());
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ParamSys::isLocked());
}

} // namespace
