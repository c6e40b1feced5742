#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramlist.h"
#include "param/values/computedchildleaf.h"
#include "param/values/leafcompanion.h"

#include "support/hexception.h"

#include <QPointer>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

// Unit 1 shows ten times the stored value; only units 0 and 1 exist.
struct TenfoldConversion
{
    static unsigned int toDisplay(int unit, unsigned int stored) { return unit == 1 ? stored * 10 : stored; }
    static unsigned int fromDisplay(int unit, unsigned int shown) { return unit == 1 ? shown / 10 : shown; }
    static int unitCode(int unit, const IntValueLeafBravo &owner) { return unit == 1 ? 26 : owner.unitCode(); }
    static void acceptUnit(const Param &companion, int unit)
    {
        if (unit != 0 && unit != 1)
            throw HException(companion.path() + QStringLiteral(": no such unit"), HException::Internal);
    }
};

using PlainCompanion = LeafCompanion<ComputedChildLeaf>;
using TenfoldCompanion = LeafCompanion<ComputedChildLeaf, TenfoldConversion>;

class LeafCompanionTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        owner = new IntValueLeafBravo(root(), QStringLiteral("owner"), 4, true);
        companion = static_cast<PlainCompanion *>(owner->traits());
    }

    IntValueLeafBravo *owner = nullptr;
    PlainCompanion *companion = nullptr;
};

TEST_F(LeafCompanionTest, showsTheOwnersValueAndFollowsItsChanges)
{
    ParamLocker locker;
    EXPECT_EQ(companion->owner(), owner);
    EXPECT_EQ(companion->value(), 4u);
    EXPECT_FALSE(companion->isDirty());
    CountingObserver observer(nullptr, QStringLiteral("observer"));
    observer.watch(companion);
    owner->setValue(9);
    EXPECT_EQ(observer.calls, 1);
    EXPECT_TRUE(companion->isDirty());
    EXPECT_EQ(companion->value(), 9u);
}

TEST_F(LeafCompanionTest, editsReachTheOwnerUnchanged)
{
    EXPECT_TRUE(companion->setValue(7));
    EXPECT_EQ(owner->value(), 7u);
    EXPECT_FALSE(companion->setValue(7)) << "the owner stores nothing new";
    EXPECT_EQ(companion->value(), 7u);
}

TEST_F(LeafCompanionTest, isNamedAfterItsOwnerAndGoesWithIt)
{
    EXPECT_TRUE(companion->objectName().startsWith(owner->objectName()));
    EXPECT_EQ(companion->objectName().size(), owner->objectName().size() + 3);
    EXPECT_EQ(companion->parentParam(), owner);
    EXPECT_EQ(companion->traits(), companion) << "a companion has no companion";
    QPointer<Param> guard = companion;
    ParamLocker locker;
    delete owner;
    EXPECT_FALSE(guard);
}

TEST_F(LeafCompanionTest, suspendedOwnerLeavesTheCompanionAsItIs)
{
    ParamLocker locker;
    ASSERT_EQ(companion->value(), 4u);
    owner->suspend();
    EXPECT_FALSE(companion->isDirty());
    owner->resume();
}

// A companion kept in a list of its own, bound to a source in another list:
// when the source leaves its list the companion leaves its own only when it
// was built to go with its source; otherwise it stays as it was.
TEST_F(LeafCompanionTest, companionBoundToGoWithItsSourceLeavesItsListWithIt)
{
    for (const bool removeWithSource : {true, false}) {
        SCOPED_TRACE(removeWithSource ? "bound to go" : "bound to stay");
        ParamList *sources = nullptr;
        ParamList *shown = nullptr;
        IntValueLeafBravo *source = nullptr;
        PlainCompanion *bound = nullptr;
        {
            ParamLocker locker;
            sources = new ParamList(root(), QStringLiteral("sources"), 0, ParamList::NoLimit);
            shown = new ParamList(root(), QStringLiteral("shown"), 0, ParamList::NoLimit);
            source = new IntValueLeafBravo(sources, QStringLiteral("source"), 5);
            bound = new PlainCompanion(shown, QStringLiteral("bound"), source, removeWithSource);
        }
        ParamLocker locker;
        EXPECT_EQ(bound->removesWithSource(), removeWithSource);
        ASSERT_EQ(bound->value(), 5u);
        ASSERT_EQ(shown->count(), 1);
        sources->remove(source);
        EXPECT_EQ(shown->count(), removeWithSource ? 0 : 1);
        EXPECT_EQ(bound->isSuspended(), removeWithSource) << "a removed committed element waits for the commit";
        EXPECT_FALSE(bound->isDirty()) << "a source on its way out is not shown anew";
        delete sources;
        delete shown;
    }
}

TEST_F(LeafCompanionTest, conversionAppliesTheUnitBothWays)
{
    ParamLocker locker;
    IntValueLeafBravo leaf(root(), QStringLiteral("leaf"), 3);
    auto *tenfold = new TenfoldCompanion(&leaf);
    leaf.setTraits(tenfold);
    EXPECT_EQ(tenfold->value(), 3u);
    EXPECT_EQ(tenfold->unitCode(), 0);

    tenfold->setUnit(1);
    EXPECT_EQ(tenfold->value(), 30u) << "a new unit shows the value anew";
    EXPECT_EQ(tenfold->unitCode(), 26);
    EXPECT_TRUE(tenfold->setValue(50));
    EXPECT_EQ(leaf.value(), 5u);

    try {
        tenfold->setUnit(2);
        FAIL() << "unit 2 does not exist";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
    EXPECT_EQ(tenfold->storedUnit(), 1);
    EXPECT_EQ(tenfold->value(), 50u);
}

} // namespace
