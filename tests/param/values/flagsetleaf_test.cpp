/*
 * Exercises a flag that goes up when the value text of a watched node differs from the text
 * recorded when the flag was last lowered. The fixture lets the flag watch a rounded real, an
 * integer and a node without a value, while an observer counts the notifications of the flag
 * itself. Lowering the flag records the texts, so tests do that before they change a node, or
 * merely notify one, and read the flag.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/values/flagsetleaf.h"

#include <functional>
#include <vector>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;
using testing_leaves::RealLeaf;

namespace {

// Shows its value with one decimal, so that smaller changes leave the text.
class RoundedLeaf : public RealLeaf
{
public:
    using RealLeaf::RealLeaf;
    QString valueText() const override { return QString::number(value(), 'f', 1); }
};

// Stands for the nodes it watches, and passes their changes on.
class Group : public Param
{
public:
    using Param::Param;
    // This kind makes the flag look through the node to the ones it watches.
    int kind() const override { return FlagSetLeaf::GroupKind; }
    // Once per transaction, so that groups watching each other settle.
    void watchedParamChanged(Param *) override
    {
        if (!isChanged())
            markChanged(false);
    }
};

// A change notification that changes nothing, as a transaction of its own.
void notify(Param *node)
{
    ParamLocker locker;
    node->notifyChanged();
}

class FlagSetLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        view = new Param(root(), QStringLiteral("view"));
        flag = new FlagSetLeaf(view, QStringLiteral("needsRedraw"));
        gain = new RoundedLeaf(root(), QStringLiteral("gain"));
        count = new IntLeaf(root(), QStringLiteral("count"));
        plain = new Param(root(), QStringLiteral("plain"));
        flag->watch(gain);
        flag->watch(count);
        flag->watch(plain);
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(flag);
    }

    FlagSetLeaf *flag = nullptr;
    Param *view = nullptr;
    RoundedLeaf *gain = nullptr;
    IntLeaf *count = nullptr;
    Param *plain = nullptr;
    CountingObserver *observer = nullptr;
};

TEST_F(FlagSetLeafTest, newFlagIsRaised)
{
    EXPECT_TRUE(flag->value());
    EXPECT_TRUE(flag->savedValue());
}

TEST_F(FlagSetLeafTest, coveredChangeRaisesOnlyWhenItAltersAText)
{
    struct Case
    {
        const char *what;
        std::function<void()> change;
        bool raises;
    };
    const std::vector<Case> cases = {
        {"integer changed", [&] { count->setValue(count->value() + 1); }, true},
        {"real changed in its shown decimal", [&] { gain->setValue(gain->value() + 0.5); }, true},
        {"real changed below its shown decimal", [&] { gain->setValue(gain->value() + 0.01); }, false},
        {"notification without a change", [&] { count->notifyChanged(); }, false},
        {"node without a value text", [&] { plain->notifyChanged(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            // Each case starts from a shown 0.0: adding 0.5 changes the text to 0.5, while adding
            // 0.01 leaves it at 0.0. The reset comes before the flag is lowered, because
            // afterwards it could raise the flag itself.
            gain->setValue(0.0);
        }
        EXPECT_TRUE(flag->setValue(false));
        // Cleared after the flag was lowered, so that only a raise is counted.
        observer->calls = 0;
        {
            ParamLocker locker;
            c.change();
            EXPECT_EQ(flag->value(), c.raises) << "raised at once, within the transaction";
        }
        EXPECT_EQ(observer->calls, c.raises ? 1 : 0);
        // After a case that does not raise, the flag is still down. Without this line the next
        // lowering would change nothing and return false.
        flag->setValue(true);
    }
}

TEST_F(FlagSetLeafTest, nodesWatchedByAGroupAreCovered)
{
    IntLeaf *member = nullptr;
    {
        ParamLocker locker;
        auto *group = new Group(root(), QStringLiteral("group"));
        member = new IntLeaf(group, QStringLiteral("member"));
        group->watch(member);
        // Groups watching each other are expanded once.
        auto *other = new Group(root(), QStringLiteral("other"));
        other->watch(group);
        group->watch(other);
        flag->watch(group);
    }
    // This also records the text of the member, which the flag reaches only through the group.
    flag->setValue(false);
    member->setValue(3);
    EXPECT_TRUE(flag->value());
}

TEST_F(FlagSetLeafTest, suspendedNodeTakesNoPartInTheComparison)
{
    {
        ParamLocker locker;
        count->suspend();
    }
    flag->setValue(false);
    count->setValue(7);
    // The text of this node is unchanged. The notification only makes the flag compare the texts
    // of the nodes it covers, which is how a difference elsewhere would show up.
    notify(gain);
    EXPECT_FALSE(flag->value());
    {
        ParamLocker locker;
        count->resume();
    }
    notify(gain);
    EXPECT_TRUE(flag->value()) << "a resumed node counts again";
}

TEST_F(FlagSetLeafTest, loweringAgainRefreshesTheTextsButKeepsNodesNoLongerCovered)
{
    flag->setValue(false);
    {
        ParamLocker locker;
        // Not watched while it changes, so the new value does not raise the flag but leaves the
        // recorded text out of date.
        flag->unwatch(count);
        count->setValue(4);
        flag->watch(count);
    }
    // Returns false because the value stays the same, yet records the texts again. Otherwise the
    // notification below would find the 4 and raise the flag.
    EXPECT_FALSE(flag->setValue(false)) << "already lowered";
    notify(gain);
    EXPECT_FALSE(flag->value()) << "the new text of count was recorded";

    {
        ParamLocker locker;
        flag->unwatch(plain);
    }
    // The record keeps its entry for the node that is no longer watched, so the next comparison
    // finds a difference although no text has changed.
    EXPECT_FALSE(flag->setValue(false));
    notify(gain);
    EXPECT_TRUE(flag->value()) << "the entry of a node no longer covered differs";
}

} // namespace
