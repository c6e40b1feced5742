/*
 * Drives a trigger node through firing, acknowledging, invalidating and committing, and checks the
 * stamp, flags and text it ends up with. A test changes an input leaf that the trigger watches and
 * reads the outcome from the trigger and from an observer watching the trigger in turn, so a
 * change travels from input to trigger to observer. Stamps decide what happens: a notification
 * fires the trigger when the input's stamp is newer than the one the trigger holds. The tree is
 * touched under a ParamLocker, and the end of that locker is what commits.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/trigger.h"

#include <QSignalSpy>
#include <QVariant>

#include <functional>
#include <utility>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

namespace {

// An input, a trigger watching it, and an observer of the trigger.
class TriggerTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        input = new IntLeaf(root(), QStringLiteral("input"));
        trigger = new Trigger(root(), QStringLiteral("trigger"));
        trigger->watch(input);
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        // The observer watches the trigger and not the input, so its call count shows what the
        // trigger passed on.
        observer->watch(trigger);
    }

    IntLeaf *input = nullptr;
    Trigger *trigger = nullptr;
    CountingObserver *observer = nullptr;
};

TEST_F(TriggerTest, newerInputChangeFiresWithAFreshStampAndTellsObserversAtOnce)
{
    ParamLocker locker;
    EXPECT_FALSE(trigger->isFired());
    input->setValue(1);
    EXPECT_TRUE(trigger->isFired());
    // Strictly greater: the trigger takes a stamp of its own instead of copying the input's.
    EXPECT_GT(trigger->modificationStamp(), input->modificationStamp());
    EXPECT_EQ(observer->calls, 1);
    EXPECT_EQ(observer->lastSource, trigger);
}

TEST_F(TriggerTest, notificationNotNewerThanTheStampIsIgnored)
{
    ParamLocker locker;
    input->setValue(1);
    const quint64 inputStamp = input->modificationStamp();
    // The first stamp is the boundary, equal to the input's; the second lies past it.
    const quint64 acknowledgements[] = {inputStamp, ParamSys::nextStamp()};
    for (const quint64 stamp : acknowledgements) {
        trigger->acknowledge(stamp);
        observer->calls = 0;
        // Called directly, because another setValue() would give the input a newer stamp and fire
        // the trigger.
        trigger->watchedParamChanged(input);
        EXPECT_FALSE(trigger->isFired()) << "acknowledged at " << stamp;
        EXPECT_EQ(trigger->modificationStamp(), stamp);
        EXPECT_EQ(observer->calls, 0);
    }
}

TEST_F(TriggerTest, invalidatedTriggerIgnoresChangesUntilAcknowledged)
{
    ParamLocker locker;
    trigger->invalidate();
    EXPECT_FALSE(trigger->isValid());
    input->setValue(1);
    EXPECT_FALSE(trigger->isFired());
    EXPECT_EQ(observer->calls, 0);

    trigger->acknowledge(ParamSys::nextStamp());
    EXPECT_TRUE(trigger->isValid());
    input->setValue(2);
    EXPECT_TRUE(trigger->isFired());
}

TEST_F(TriggerTest, forcedFiringTellsObserversAndAnyLaterChangeFiresAgain)
{
    ParamLocker locker;
    auto *downstream = new Trigger(root(), QStringLiteral("downstream"));
    downstream->watch(trigger);

    trigger->fire();
    EXPECT_TRUE(trigger->isFired());
    // A forced firing leaves stamp 0 and not a fresh one, so the downstream trigger, which
    // compares stamps, stays quiet although the observer was told.
    EXPECT_EQ(trigger->modificationStamp(), 0u);
    EXPECT_EQ(observer->calls, 1);
    EXPECT_EQ(observer->lastSource, trigger);
    EXPECT_FALSE(downstream->isFired()) << "stamp 0 is never newer than another trigger's";

    // Clears the fired flag but keeps the stamp at 0, so the firing checked below can come from
    // the new input change alone.
    trigger->acknowledge(0);
    input->setValue(1);
    EXPECT_TRUE(trigger->isFired());
    EXPECT_GT(trigger->modificationStamp(), input->modificationStamp());
    EXPECT_TRUE(downstream->isFired()) << "the fresh stamp is newer";
}

TEST_F(TriggerTest, commitSignalsOnlyAFiringThatWasNotAcknowledged)
{
    for (const bool acknowledged : {false, true}) {
        // Made before the locker, so that it is listening when the end of the inner scope commits.
        QSignalSpy changed(trigger, &Param::nodeChanged);
        {
            ParamLocker locker;
            // The first round leaves the trigger fired; this clears it, so both rounds start
            // alike.
            trigger->acknowledge(ParamSys::nextStamp());
            input->setValue(input->value() + 1);
            if (acknowledged)
                trigger->acknowledge(ParamSys::nextStamp());
        }
        EXPECT_EQ(changed.count(), acknowledged ? 0 : 1) << "acknowledged: " << acknowledged;
        EXPECT_FALSE(trigger->isChanged());
        EXPECT_EQ(trigger->isFired(), !acknowledged) << "commit leaves the fired flag alone";
    }
}

TEST_F(TriggerTest, isEditableOnlyWhileNotFiredWhateverOtherTransactionsHold)
{
    ParamLocker locker;
    trigger->setEditState(Param::LockedEdit);
    // Without this precondition the next check would prove nothing about the lock being
    // disregarded.
    ASSERT_TRUE(trigger->isLockedByOtherTransaction());
    EXPECT_TRUE(trigger->isEditable());
    trigger->fire();
    EXPECT_FALSE(trigger->isEditable());
}

TEST_F(TriggerTest, displayTextNamesTheStateAndTheStamp)
{
    ParamLocker locker;
    trigger->acknowledge(42);
    EXPECT_EQ(trigger->variantValue().toString(), QStringLiteral("Stamp 42 is clean"));
    trigger->invalidate();
    EXPECT_EQ(trigger->variantValue().toString(), QStringLiteral("Invalid"));
    trigger->fire();
    EXPECT_EQ(trigger->variantValue().toString(), QStringLiteral("Stamp 0 fired"));
}

// The undo history asks a subtree's filtered stamp whether a snapshot may
// have changed: a trigger's refresh, which no snapshot shows, leaves it,
// while an edit of a leaf beside the trigger raises it.
TEST_F(TriggerTest, onlyAnEditBesideATriggerRaisesTheFilteredStampOfItsSubtree)
{
    ParamLocker locker;
    auto *section = new Param(root(), QStringLiteral("section"));
    auto *inner = new Trigger(section, QStringLiteral("inner"));
    auto *leaf = new IntLeaf(section, QStringLiteral("leaf"));
    inner->watch(input);
    // The second argument switches the filter on. The input hangs below root and not below the
    // section, so its own changes cannot disturb this value.
    const quint64 before = section->modificationStamp(true, true);
    const std::pair<const char *, std::function<void()>> refreshes[] = {
        {"fired by its input", [this] { input->setValue(input->value() + 1); }},
        {"acknowledged", [inner] { inner->acknowledge(ParamSys::nextStamp()); }},
        {"forced", [inner] { inner->fire(); }},
        {"invalidated", [inner] { inner->invalidate(); }},
    };
    // The refreshes add up on the same trigger, and each is compared with the stamp taken before
    // the first.
    for (const auto &refresh : refreshes) {
        refresh.second();
        EXPECT_EQ(section->modificationStamp(true, true), before) << refresh.first;
    }
    EXPECT_GT(section->modificationStamp(true, false), before) << "the unfiltered stamp sees the trigger";
    leaf->setValue(3);
    EXPECT_EQ(section->modificationStamp(true, true), leaf->modificationStamp());
}

} // namespace
