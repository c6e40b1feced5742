/*
 * Checks the undo history that can be enabled for a subtree: which commits add a snapshot, what an
 * undo puts back, and how pauses, nested histories and the deletion of a node affect it. A history
 * starts with one snapshot, and a commit that leaves the subtree different from the newest one
 * adds another, so the tests mostly watch the count. A setValue() outside a locker commits by
 * itself; under a locker, changes gather until the locker ends or commitOrRejectPending() is
 * called. An undo drops the newest snapshot and restores the one before it.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/undohistory.h"
#include "param/core/undorecordingpause.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace hmi::param;
using testing_leaves::IntLeaf;

namespace {

class UndoHistoryTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        section = new Param(root(), QStringLiteral("section"));
        gain = new IntLeaf(section, QStringLiteral("gain"), 0);
        range = new IntLeaf(section, QStringLiteral("range"), 0);
        // Hangs beside the section, so the section's history must not react to it.
        outside = new IntLeaf(root(), QStringLiteral("outside"), 0);
        // Comes last, so the first snapshot already holds both leaves at 0 and the tests start
        // from a count of 1.
        ParamSys::enableUndoHistory(section);
    }

    void TearDown() override
    {
        {
            // The scope ends the locker before the base fixture takes its turn. Disabling throws
            // on a node without a history, so a test that disables the section's history must
            // enable it again.
            ParamLocker locker;
            ParamSys::disableUndoHistory(section);
        }
        ParamTreeTest::TearDown();
    }

    int count() const
    {
        // Brings its own locker, for tests that hold none at the time; those that do ask ParamSys
        // directly.
        ParamLocker locker;
        return ParamSys::undoHistoryCount(section);
    }

    Param *section = nullptr;
    IntLeaf *gain = nullptr;
    IntLeaf *range = nullptr;
    IntLeaf *outside = nullptr;
};

TEST_F(UndoHistoryTest, undoRestoresThePreviousCommittedState)
{
    // Without a locker this is a transaction of its own, while the two changes below share one.
    // The history then holds gain and range as 0 and 0, 3 and 0, 5 and 100.
    gain->setValue(3);
    {
        ParamLocker locker;
        gain->setValue(5);
        range->setValue(100);
    }
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(ParamSys::undoLastChange(section));
    // One undo takes back both changes of the shared transaction: gain goes from 5 to 3 and range
    // from 100 to 0.
    EXPECT_EQ(gain->committedValue(), 3);
    EXPECT_EQ(range->committedValue(), 0);
    EXPECT_EQ(count(), 2) << "the restored state is not recorded again";
    EXPECT_TRUE(ParamSys::undoLastChange(section));
    EXPECT_EQ(gain->committedValue(), 0);
    EXPECT_FALSE(ParamSys::undoLastChange(section)) << "the first snapshot stays";
    EXPECT_EQ(count(), 1);
}

TEST_F(UndoHistoryTest, historyKeepsTheNewestTwentyFiveStates)
{
    // The initial state and 26 changes make 27 states, two more than are kept, so those with gain
    // 0 and 1 drop out.
    for (int i = 1; i <= 26; ++i)
        gain->setValue(i);
    EXPECT_EQ(count(), 25);
    // From 25 snapshots 24 undos are possible, leading from gain 26 back to 2, because the oldest
    // snapshot stays.
    for (int step = 0; step < 24; ++step)
        ASSERT_TRUE(ParamSys::undoLastChange(section));
    EXPECT_EQ(gain->committedValue(), 2) << "states after changes 2 to 26 were kept";
    EXPECT_FALSE(ParamSys::undoLastChange(section));
}

TEST_F(UndoHistoryTest, changesOutsideOrEqualToTheNewestStateRecordNothing)
{
    outside->setValue(1);
    EXPECT_EQ(count(), 1);
    {
        ParamLocker locker;
        gain->setValue(1);
        // Back to the committed value within the same transaction: what counts is the state at
        // commit, not the number of changes on the way.
        gain->setValue(0);
    }
    EXPECT_EQ(count(), 1) << "an identical state records no snapshot";
}

// The nodes of one transaction share their ancestors, outside the history's
// node and inside it: a change deep inside records its step whatever
// changed outside before it, beside it or after it.
TEST_F(UndoHistoryTest, oneChangeDeepInsideAmongChangesOutsideRecordsAStep)
{
    Param *deepOutside = nullptr;
    IntLeaf *inside = nullptr;
    std::vector<IntLeaf *> outsides;
    {
        ParamLocker locker;
        deepOutside = new Param(new Param(root(), QStringLiteral("other")), QStringLiteral("deeper"));
        inside = new IntLeaf(new Param(section, QStringLiteral("sub")), QStringLiteral("leaf"), 0);
        for (int i = 0; i < 3; ++i)
            outsides.push_back(new IntLeaf(deepOutside, QStringLiteral("leaf%1").arg(i), 0));
        outsides.push_back(outside);
    }
    struct Case
    {
        const char *what;
        bool insideFirst;
        bool insideLast;
        int steps;
    };
    const Case cases[] = {
        {"outside only", false, false, 0},
        {"inside after the changes outside", false, true, 1},
        {"inside before the changes outside", true, false, 1},
    };
    int value = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases add steps of their own, so each case is judged by the difference.
        const int before = count();
        {
            ParamLocker locker;
            // Rises with each case, so a leaf gets a value it did not hold before. A repeated
            // value would leave the state equal and record nothing, whatever the order.
            ++value;
            if (c.insideFirst)
                inside->setValue(value);
            for (IntLeaf *leaf : outsides)
                leaf->setValue(value);
            if (c.insideLast)
                inside->setValue(value);
        }
        EXPECT_EQ(count() - before, c.steps);
    }
}

// Several histories judge the same changed nodes, which share their
// ancestors: a nested history inside the section, a second section beside
// it, and a chain deeper than forty nodes in the section whose leaves are
// changed among leaves outside every history. Each history records a step
// exactly when one of its own nodes changed, whatever the others answered
// for the ancestors they share.
TEST_F(UndoHistoryTest, eachHistoryOfSeveralRecordsOnlyForItsOwnChangedNodes)
{
    Param *nested = nullptr;
    Param *second = nullptr;
    IntLeaf *nestedLeaf = nullptr;
    IntLeaf *secondLeaf = nullptr;
    IntLeaf *deepLeaf = nullptr;
    IntLeaf *deepOutsideLeaf = nullptr;
    {
        ParamLocker locker;
        nested = new Param(section, QStringLiteral("nested"));
        nestedLeaf = new IntLeaf(nested, QStringLiteral("leaf"), 0);
        second = new Param(root(), QStringLiteral("second"));
        secondLeaf = new IntLeaf(second, QStringLiteral("leaf"), 0);
        Param *chain = section;
        Param *outsideChain = root();
        // Builds two separate chains of 45 nodes, one below the section and one below root, so
        // that one deep leaf lies inside the history and the other outside it.
        for (int level = 0; level < 45; ++level) {
            chain = new Param(chain, QStringLiteral("level%1").arg(level));
            outsideChain = new Param(outsideChain, QStringLiteral("outside%1").arg(level));
        }
        deepLeaf = new IntLeaf(chain, QStringLiteral("leaf"), 0);
        deepOutsideLeaf = new IntLeaf(outsideChain, QStringLiteral("leaf"), 0);
        // Enabled once the nodes exist, so the first snapshots of these histories already contain
        // their leaves.
        ParamSys::enableUndoHistory(nested);
        ParamSys::enableUndoHistory(second);
    }
    // Does for any history node what count() does for the section, with a locker of its own.
    const auto steps = [&](Param *history) {
        ParamLocker locker;
        return ParamSys::undoHistoryCount(history);
    };
    struct Case
    {
        const char *what;
        // Changed in the order listed, since the order in which nodes are judged must not alter
        // the result.
        std::vector<IntLeaf *> changed;
        int sectionSteps;
        int nestedSteps;
        int secondSteps;
    };
    // A leaf counts for each history above it. The nested leaf lies below both the nested node and
    // the section, so both gain a step; "gain" lies below the section only.
    const Case cases[] = {
        {"outside every history", {outside, deepOutsideLeaf}, 0, 0, 0},
        {"the second section after the outside", {deepOutsideLeaf, outside, secondLeaf}, 0, 0, 1},
        {"the nested history, inside the section too", {outside, nestedLeaf}, 1, 1, 0},
        {"the section beside the nested history", {gain, deepOutsideLeaf}, 1, 0, 0},
        {"deep in the section among deep outside nodes", {deepOutsideLeaf, deepLeaf, deepOutsideLeaf}, 1, 0, 0},
        {"the second section before the nested history", {secondLeaf, nestedLeaf, outside}, 1, 1, 1},
    };
    int value = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int sectionBefore = count();
        const int nestedBefore = steps(nested);
        const int secondBefore = steps(second);
        {
            ParamLocker locker;
            ++value;
            for (IntLeaf *leaf : c.changed)
                leaf->setValue(value);
        }
        EXPECT_EQ(count() - sectionBefore, c.sectionSteps);
        EXPECT_EQ(steps(nested) - nestedBefore, c.nestedSteps);
        EXPECT_EQ(steps(second) - secondBefore, c.secondSteps);
    }
    // TearDown disables only the section's history, so the two added here are removed by the test.
    ParamLocker locker;
    ParamSys::disableUndoHistory(nested);
    ParamSys::disableUndoHistory(second);
}

TEST_F(UndoHistoryTest, pausedAndSuspendedChangesBecomeOneStep)
{
    // The locker spans the whole test, so transactions are closed by hand with
    // commitOrRejectPending().
    ParamLocker locker;
    // The last argument allows a search upwards: called on the leaf, it pauses the section's
    // history and returns the node that owns it.
    EXPECT_EQ(ParamSys::setUndoHistoryPaused(gain, true, true), section);
    gain->setValue(1);
    ParamSys::commitOrRejectPending();
    range->setValue(2);
    ParamSys::commitOrRejectPending();
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 1);
    // Lifting the pause records at once, without a further commit. The count goes from 1 to 2, and
    // that one step holds both gain 1 and range 2.
    ParamSys::setUndoHistoryPaused(section, false, false);
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 2);

    // The suspension names no node, unlike the pause, but its end likewise turns both commits into
    // one step.
    ParamSys::setUndoRecordingSuspended(true);
    gain->setValue(7);
    ParamSys::commitOrRejectPending();
    range->setValue(8);
    ParamSys::commitOrRejectPending();
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 2);
    ParamSys::setUndoRecordingSuspended(false);
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 3);
}

TEST_F(UndoHistoryTest, nestedRecordingPausesRecordOnceWhenTheOutermostEndsByAnException)
{
    ParamLocker locker;
    try {
        UndoRecordingPause outer;
        gain->setValue(1);
        ParamSys::commitOrRejectPending();
        {
            UndoRecordingPause inner;
            range->setValue(2);
            ParamSys::commitOrRejectPending();
        }
        EXPECT_EQ(ParamSys::undoHistoryCount(section), 1) << "the outer pause still holds";
        // Unwinding destroys the outer pause before the handler is entered, so the step is already
        // recorded when the count is read below.
        throw std::runtime_error("edit failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 2);

    // Suspension and pause hold recording back independently: the end of the pause records nothing
    // while the suspension lasts.
    ParamSys::setUndoRecordingSuspended(true);
    {
        UndoRecordingPause pause;
        gain->setValue(3);
        ParamSys::commitOrRejectPending();
    }
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 2) << "the suspension still holds";
    ParamSys::setUndoRecordingSuspended(false);
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 3);
}

TEST_F(UndoHistoryTest, nestedHistoryPausesRecordOneStepWhenTheOutermostEndsByAnException)
{
    ParamLocker locker;
    try {
        // With true the pause looks upwards from the leaf and finds the section; the inner one
        // names the section itself. Both hold the same history.
        UndoHistoryPause outer(gain, true);
        EXPECT_EQ(outer.historyNode(), section);
        gain->setValue(1);
        ParamSys::commitOrRejectPending();
        {
            UndoHistoryPause inner(section, false);
            range->setValue(2);
            ParamSys::commitOrRejectPending();
        }
        EXPECT_EQ(ParamSys::undoHistoryCount(section), 1) << "the outer pause still holds";
        throw std::runtime_error("edit failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 2);

    // No history is found from here, so this pause holds none and has nothing to resume when it
    // ends.
    UndoHistoryPause none(outside, true);
    EXPECT_EQ(none.historyNode(), nullptr);
    {
        // The history goes away while the pause on it is still alive, so the pause ends with
        // nothing left to lift.
        UndoHistoryPause outlived(section, false);
        ParamSys::disableUndoHistory(section);
    }
    // The new history starts with one snapshot and unpaused, so the change of gain to 5 makes two.
    // TearDown needs it as well.
    ParamSys::enableUndoHistory(section);
    gain->setValue(5);
    ParamSys::commitOrRejectPending();
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 2) << "a pause of a disabled history is gone with it";
}

TEST_F(UndoHistoryTest, upwardSearchNeverReachesTheOutermostAncestor)
{
    ParamLocker locker;
    // With the upward search off only the leaf itself is looked at, and it has no history.
    EXPECT_EQ(ParamSys::setUndoHistoryPaused(gain, true, false), nullptr);
    ParamSys::enableUndoHistory(root());
    // The history sits on the direct parent here, but that parent is the outermost node, where the
    // search stops short.
    EXPECT_EQ(ParamSys::setUndoHistoryPaused(outside, true, true), nullptr);
    ParamSys::disableUndoHistory(root());
}

TEST_F(UndoHistoryTest, enablingTwiceKeepsTheFirstHistory)
{
    gain->setValue(1);
    ParamLocker locker;
    ParamSys::enableUndoHistory(section);
    // The initial state and gain 1 make two; a history started afresh would answer 1.
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 2);
    ParamSys::resetUndoHistory(section);
    EXPECT_EQ(ParamSys::undoHistoryCount(section), 1);
}

TEST_F(UndoHistoryTest, invalidRestoredStateIsRejected)
{
    gain->setValue(50);
    gain->setValue(60);
    // The state before the newest has gain 50, which the new range of 55 to 100 no longer admits,
    // while the present 60 still fits.
    gain->setRange(55, 100);
    EXPECT_FALSE(ParamSys::undoLastChange(section));
    EXPECT_EQ(gain->committedValue(), 60) << "the subtree keeps the state it had before the undo";
}

// Needs Q_OBJECT for its slot, and a class with that macro in a source file needs the generated
// moc file included at the end.
class HistoryReceiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public slots:
    // The parameter type is written with its full namespace because SLOT() turns the signature
    // into text, and Qt matches that text.
    void slotHistoryChanged(hmi::param::Param *) { ++calls; }
};

TEST_F(UndoHistoryTest, historyChangesAreSignalledAfterTheTransaction)
{
    HistoryReceiver receiver;
    EXPECT_TRUE(ParamSys::connectUndoHistory(section, &receiver, SLOT(slotHistoryChanged(hmi::param::Param *))));
    gain->setValue(4);
    // Lets a delivery that waits in the event loop happen before the calls are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.calls, 1);
}

// The current snapshot stands for the subtree as it is, whether the history
// recorded its last change or not.
TEST_F(UndoHistoryTest, theCurrentSnapshotIsTheStateAsItStands)
{
    // The changes build on one another, so their order matters: the pause set by one entry is
    // lifted by the next, before the undo at the end.
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"nothing changed", [] {}},
        {"a recorded edit", [this] { gain->setValue(2); }},
        {"an edit while the history is paused",
         [this] {
             ParamLocker locker;
             ParamSys::setUndoHistoryPaused(section, true, false);
             // Nothing is recorded under the pause, so the newest recorded snapshot lacks this 9
             // and could not simply be handed out as the current one.
             range->setValue(9);
         }},
        {"the pause lifted",
         [this] {
             ParamLocker locker;
             ParamSys::setUndoHistoryPaused(section, false, false);
         }},
        {"an edit outside", [this] { outside->setValue(4); }},
        {"an undone edit", [this] { ParamSys::undoLastChange(section); }},
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(change.first);
        change.second();
        // Taken after the change, so edits that bring no locker have committed by themselves, and
        // both snapshots below are read under one lock.
        ParamLocker locker;
        EXPECT_EQ(ParamSys::currentUndoSnapshot(section).toString(-1), XmlSnapshot(section, XmlNormal).toString(-1));
    }
}

TEST_F(UndoHistoryTest, operationsOnANodeWithoutHistoryAreCodeFive)
{
    ParamLocker locker;
    // The node is part of the tree but lies beside the section, so neither it nor the calls'
    // target has a history to work on.
    const std::function<void()> calls[] = {
        [&] { ParamSys::undoHistoryCount(outside); },
        [&] { ParamSys::undoLastChange(outside); },
        [&] { ParamSys::resetUndoHistory(outside); },
        [&] { ParamSys::disableUndoHistory(outside); },
    };
    for (const auto &call : calls) {
        try {
            call();
            FAIL();
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::Internal);
            EXPECT_TRUE(e.message().contains(QStringLiteral("/outside")));
        }
    }
}

TEST_F(UndoHistoryTest, destroyedNodeTakesItsHistoryAlong)
{
    ParamLocker locker;
    auto *doomed = new IntLeaf(root(), QStringLiteral("doomed"));
    ParamSys::enableUndoHistory(doomed);
    // Kept for comparing addresses only; it is not dereferenced after the deletion.
    const void *oldAddress = doomed;
    delete doomed;
    // Of the same class and so the same size, which gives the allocator the chance to hand out the
    // freed block again.
    auto *reborn = new IntLeaf(root(), QStringLiteral("reborn"));
    // At another address the check below would show nothing about inheriting a history, so the
    // test is skipped and not passed.
    if (reborn != oldAddress) {
        delete reborn;
        GTEST_SKIP() << "the allocator did not reuse the address";
    }
    EXPECT_THROW(ParamSys::undoHistoryCount(reborn), HException)
        << "a new node at the same address must not inherit the old history";
    delete reborn;
}

} // namespace

#include "undohistory_test.moc"
