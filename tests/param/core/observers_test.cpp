/*
 * Follows a change from a leaf to those who hear of it. Observers, linked by watch(), are called
 * at once from inside setValue(), while the Qt signals wait for the commit when the outermost
 * ParamLocker is released, and queued receivers wait further for the event loop. The tests check
 * both routes while nodes are suspended, links are cut, objects are destroyed and receivers are
 * connected at awkward moments. Counts taken inside a locker's scope therefore show observer
 * calls, and those taken after it show signals.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/lockstatescope.h"
#include "param/core/paramsuspender.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <stdexcept>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

namespace {

// Each test starts with group/leaf and observer under the root, and with observer watching leaf.
// The lock taken in SetUp is released before the test body, so a test's own locker begins a new
// transaction.
class ObserverTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        leaf = new IntLeaf(group, QStringLiteral("leaf"));
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(leaf);
    }

    Param *group = nullptr;
    IntLeaf *leaf = nullptr;
    CountingObserver *observer = nullptr;
};

TEST_F(ObserverTest, linksAreMirroredAndKeptOnce)
{
    // The fixture has made this link already, so both calls are repeats and the size stays 1.
    observer->watch(leaf);
    observer->watchIfNotWatched(leaf);
    EXPECT_EQ(observer->watchedParams().size(), 1);
    EXPECT_TRUE(leaf->observers()->contains(observer));
    // Paths are relative to the node asked: from group/leaf two steps up to the root and down to
    // observer, the other way one step up and down through group.
    EXPECT_EQ(leaf->observerPaths(), QStringList{QStringLiteral("../../observer")});
    EXPECT_EQ(observer->watchedPaths(), QStringList{QStringLiteral("../group/leaf")});
    observer->unwatch(leaf);
    // Removing a link that is already gone is allowed and changes nothing.
    observer->unwatch(leaf);
    EXPECT_TRUE(observer->watchedParams().isEmpty());
    EXPECT_TRUE(leaf->observers()->isEmpty());
}

TEST_F(ObserverTest, everyChangeCallsObserversButThePendingSetHoldsTheNodeOnce)
{
    // Connected before the transaction, so it counts each emission: two values set give two
    // observer calls but a single nodeChanged at the commit.
    QSignalSpy changed(leaf, &Param::nodeChanged);
    {
        ParamLocker locker;
        leaf->setValue(1);
        leaf->setValue(2);
        EXPECT_EQ(observer->calls, 2);
        EXPECT_EQ(observer->lastSource, leaf);
        EXPECT_TRUE(leaf->hasPendingNotification());
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(leaf->isChanged());
}

TEST_F(ObserverTest, quietMarkQueuesWithoutTellingObservers)
{
    ParamLocker locker;
    leaf->markChanged(true);
    EXPECT_EQ(observer->calls, 0);
    EXPECT_TRUE(ParamSys::isPending(leaf));
}

TEST_F(ObserverTest, suspendedNodeLeavesTheTransactionUntilResumed)
{
    {
        ParamLocker locker;
        leaf->setValue(5);
        // Setting the value has called the observer already, so the suspension is measured as a
        // difference from this count.
        const int callsBefore = observer->calls;
        group->suspend();
        EXPECT_TRUE(leaf->isSuspended());
        EXPECT_FALSE(ParamSys::isPending(leaf));
        EXPECT_TRUE(leaf->isChanged()) << "the flag survives so that resume can re-queue";
        EXPECT_EQ(observer->calls, callsBefore + 1) << "suspending a subtree tells the observers of every node in it";
        EXPECT_TRUE(leaf->isValid());
        // Resuming the group reaches the leaf below it, finds its changed flag still set and
        // queues it again; without that the commit at the closing brace would not take over the 5.
        group->resume();
        EXPECT_TRUE(ParamSys::isPending(leaf));
    }
    EXPECT_EQ(leaf->committedValue(), 5);

    {
        ParamLocker locker;
        const int callsBefore = observer->calls;
        leaf->suspend();
        EXPECT_EQ(observer->calls, callsBefore + 1) << "suspending tells the observers even without a change";
        // The leaf is still suspended when this lock is released, so the 6 never joins a
        // transaction and the committed value stays 5.
        leaf->setValue(6);
        EXPECT_FALSE(ParamSys::isPending(leaf)) << "a suspended node is not marked";
        EXPECT_FALSE(leaf->isChanged());
    }
    EXPECT_EQ(leaf->committedValue(), 5);
    ParamLocker locker;
    leaf->resume();
}

TEST_F(ObserverTest, suspendingDuringARecycleTellsNoObserver)
{
    ParamLocker locker;
    {
        // Only the lock state differs from the suspension in the test above, which did call the
        // observer. The scope puts the state back to Held when it ends, as the check after it
        // confirms.
        const LockStateScope recycling(ParamSys::Recycling);
        leaf->suspend();
    }
    EXPECT_EQ(ParamSys::lockState(), ParamSys::Held);
    EXPECT_EQ(observer->calls, 0);
    leaf->resume();
}

TEST_F(ObserverTest, suspenderResumesWhenTheSuspendedCodeThrows)
{
    ParamLocker locker;
    leaf->setValue(5);
    try {
        // Unwinding destroys the suspender before the handler is entered, so the checks after the
        // catch block see the group and its leaf resumed.
        ParamSuspender suspender(group);
        EXPECT_TRUE(leaf->isSuspended());
        EXPECT_FALSE(ParamSys::isPending(leaf));
        throw std::runtime_error("failed while suspended");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(group->isSuspended());
    EXPECT_FALSE(leaf->isSuspended());
    EXPECT_TRUE(ParamSys::isPending(leaf)) << "resuming queues the change again";
}

TEST_F(ObserverTest, suspenderOfANodeDeletedMeanwhileResumesNothing)
{
    ParamLocker locker;
    auto *doomed = new IntLeaf(group, QStringLiteral("doomed"));
    {
        ParamSuspender suspender(doomed);
        // The suspender outlives its node here: its destructor runs at the closing brace and must
        // notice that there is nothing left to resume.
        delete doomed;
    }
    EXPECT_EQ(group->childCount(), 1);
}

TEST_F(ObserverTest, destroyingEitherSideRemovesTheLink)
{
    ParamLocker locker;
    auto *watched = new IntLeaf(group, QStringLiteral("watched"));
    observer->watch(watched);
    delete watched;
    // The one left is the fixture's leaf; the deleted node has taken itself out of the observer's
    // set.
    EXPECT_EQ(observer->watchedParams().size(), 1);

    delete observer;
    EXPECT_TRUE(leaf->observers()->isEmpty());
    EXPECT_TRUE(leaf->setValue(3)) << "a change after the observer is gone must not reach it";
}

TEST_F(ObserverTest, observersMayUnwatchWhileBeingTold)
{
    class Unwatcher : public Param
    {
    public:
        using Param::Param;
        void watchedParamChanged(Param *source) override
        {
            // Shrinks the set of observers while the leaf is still going through it; the second
            // observer must not be passed over because the first one left.
            unwatch(source);
            ++calls;
        }
        int calls = 0;
    };
    ParamLocker locker;
    Unwatcher first(nullptr, QStringLiteral("first"));
    Unwatcher second(nullptr, QStringLiteral("second"));
    first.watch(leaf);
    second.watch(leaf);
    leaf->setValue(1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    // The one remaining is the fixture's observer, which never unwatches.
    EXPECT_EQ(leaf->observers()->size(), 1);
}

// Each node that watched when a change began is told of it once, whatever
// the told ones do to the set of observers meanwhile; a node that starts
// watching then is told from the next change on. The same for a lone
// observer as among others.
TEST_F(ObserverTest, theObserversAtTheStartOfAChangeAreToldOnceEach)
{
    enum Reaction {
        Nothing,
        UnwatchItself,
        AddLate,
        RemoveSecond
    };
    // Carries out its reaction from inside the notification, when a change to the set of observers
    // is most likely to disturb the walk over it.
    class Reacting : public Param
    {
    public:
        using Param::Param;
        void watchedParamChanged(Param *source) override
        {
            ++calls;
            // Copied before the reset below, since the branches still have to know which reaction
            // was asked for.
            const Reaction now = reaction;
            // Once: the next change finds the set as this one left it.
            reaction = Nothing;
            if (now == UnwatchItself)
                unwatch(source);
            else if (now == AddLate)
                late->watch(source);
            else if (now == RemoveSecond)
                second->unwatch(source);
        }
        Reaction reaction = Nothing;
        Param *late = nullptr;
        Param *second = nullptr;
        int calls = 0;
    };
    struct Case
    {
        const char *name;
        bool withSecond;
        Reaction firstReaction;
        // The calls of the first, the second and the late observer after the
        // first change, then after the second.
        int afterOne[3];
        int afterTwo[3];
    };
    // When the first adds another, late joins during the first change and has 0 calls after it,
    // then 1 after the second. When the first removes the second, the second still gets the change
    // under way and stays at 1, while the first goes on to 2.
    const Case cases[] = {
        {"alone", false, Nothing, {1, 0, 0}, {2, 0, 0}},
        {"alone, unwatching", false, UnwatchItself, {1, 0, 0}, {1, 0, 0}},
        {"alone, adding another", false, AddLate, {1, 0, 0}, {2, 0, 1}},
        {"two", true, Nothing, {1, 1, 0}, {2, 2, 0}},
        {"two, the first unwatching", true, UnwatchItself, {1, 1, 0}, {1, 2, 0}},
        {"two, the first removing the second", true, RemoveSecond, {1, 1, 0}, {2, 1, 0}},
        {"two, the first adding another", true, AddLate, {1, 1, 0}, {2, 2, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ParamLocker locker;
        // A new source for each case starts without observers, so neither the fixture's observer
        // nor an earlier case adds to the counts.
        auto *source = new IntLeaf(group, QStringLiteral("source"));
        Reacting first(nullptr, QStringLiteral("first"));
        Reacting second(nullptr, QStringLiteral("second"));
        Reacting late(nullptr, QStringLiteral("late"));
        first.reaction = c.firstReaction;
        first.late = &late;
        first.second = &second;
        first.watch(source);
        if (c.withSecond)
            second.watch(source);
        source->setValue(1);
        EXPECT_EQ(first.calls, c.afterOne[0]);
        EXPECT_EQ(second.calls, c.afterOne[1]);
        EXPECT_EQ(late.calls, c.afterOne[2]);
        source->setValue(2);
        EXPECT_EQ(first.calls, c.afterTwo[0]);
        EXPECT_EQ(second.calls, c.afterTwo[1]);
        EXPECT_EQ(late.calls, c.afterTwo[2]);
        delete source;
    }
}

// As a Q_OBJECT class defined in a source file, it needs the .moc include at the end; the SLOT()
// connections find slotAffected by name in that meta-object.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public slots:
    void slotAffected() { ++calls; }
};

TEST_F(ObserverTest, affectedConnectionsAreQueuedAndUnique)
{
    Receiver receiver;
    EXPECT_TRUE(group->connectAffected(&receiver, SLOT(slotAffected())));
    // The repeat is refused, so the change below gives one call and not two. The receiver is
    // connected to the group though the leaf changes: affected reaches the ancestor too.
    EXPECT_FALSE(group->connectAffected(&receiver, SLOT(slotAffected())));
    {
        ParamLocker locker;
        leaf->setValue(1);
    }
    EXPECT_EQ(receiver.calls, 0) << "queued receivers run after the transaction";
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.calls, 1);
}

// Nodes that nobody listens to skip their emissions: every way of
// connecting must still reach its receiver, also after commits without one.
TEST_F(ObserverTest, receiversConnectedInAnyWayGetTheChangeSignals)
{
    // Commits once with none of the receivers below connected, so a node that remembered having no
    // listener would fail the later checks.
    leaf->setValue(1);
    int functorCalls = 0;
    QObject::connect(leaf, &Param::nodeChanged, [&functorCalls] { ++functorCalls; });
    Receiver byText;
    QObject::connect(group, SIGNAL(affected()), &byText, SLOT(slotAffected()));
    QSignalSpy spy(leaf, &Param::affected);
    Receiver bySecondSignal;
    leaf->connectSecondSignal(&bySecondSignal, SLOT(slotAffected()));
    leaf->setValue(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(functorCalls, 1);
    EXPECT_EQ(byText.calls, 1);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(bySecondSignal.calls, 1);

    // Null receiver and slot cut every connection of this signal. The count of bySecondSignal
    // stays at 1 as well, so its connection goes with the others.
    QObject::disconnect(leaf, &Param::nodeChanged, nullptr, nullptr);
    leaf->setValue(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(functorCalls, 1) << "a disconnected receiver hears nothing";
    EXPECT_EQ(bySecondSignal.calls, 1);
}

// The emissions are skipped only while nobody listens: a receiver connected
// after the node was marked, or while the commit runs, before the node's turn.
TEST_F(ObserverTest, receiversConnectedDuringTheTransactionGetItsSignals)
{
    IntLeaf *later = new IntLeaf(group, QStringLiteral("later"));
    leaf->setValue(1);
    later->setValue(1);
    int leafChanged = 0;
    int groupAffected = 0;
    {
        ParamLocker locker;
        // The leaf is marked before either receiver exists; whether anybody listens has to be
        // decided at the commit, not here.
        leaf->setValue(2);
        QObject::connect(leaf, &Param::nodeChanged, [&leafChanged] { ++leafChanged; });
        QObject::connect(group, &Param::affected, [&groupAffected] { ++groupAffected; });
    }
    EXPECT_EQ(leafChanged, 1);
    EXPECT_EQ(groupAffected, 1);

    int laterChanged = 0;
    int laterAffected = 0;
    // Runs inside the commit, during the leaf's own emission. The leaf is set before later in the
    // transaction below, so its turn comes first and both new connections exist when later's turn
    // arrives.
    QObject::connect(leaf, &Param::nodeChanged, [&] {
        QObject::connect(later, &Param::nodeChanged, [&laterChanged] { ++laterChanged; });
        QObject::connect(later, &Param::affected, [&laterAffected] { ++laterAffected; });
    });
    {
        ParamLocker locker;
        leaf->setValue(3);
        later->setValue(3);
    }
    EXPECT_EQ(laterChanged, 1) << "connected while the commit ran, before the node's turn";
    EXPECT_EQ(laterAffected, 1);
    EXPECT_EQ(later->committedValue(), 3);
}

} // namespace

#include "observers_test.moc"
