// The published readings of cursors on plain leaves: the absolute
// difference of two sources, the reading that follows one source, and both
// leaving their list when a source is destroyed.
#include "config/layers/absdifferencereading.h"

#include "param/core/paramlocker.h"
#include "param/values/derivedleaf.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"

#include "common/paramtreefixture.h"

#include <QVariant>

namespace {

using hmi::param::ParamLocker;
using hmi::param::RealKindN;
using hmi::param::ValueLeaf;

// Two lists stand apart under the root: one takes the readings, the other their sources. This lets
// a test remove a source and then judge by the first list alone which readings are left.
class AbsDifferenceReadingTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        list = new hmi::param::ParamList(root(), QStringLiteral("derived"), 0, hmi::param::ParamList::NoLimit);
        sources = new hmi::param::ParamList(root(), QStringLiteral("sources"), 0, hmi::param::ParamList::NoLimit);
        a = new ValueLeaf<RealKindN>(sources, QStringLiteral("a"), 0.0);
        b = new ValueLeaf<RealKindN>(sources, QStringLiteral("b"), 0.0);
    }

    // Takes the lock for a single write, so the tests call it between their own locked blocks.
    static void set(ValueLeaf<RealKindN> *leaf, double value)
    {
        ParamLocker locker;
        leaf->setValue(value);
    }
    // Reads through the variant, which lets one helper serve both the real-valued distance and the
    // whole-numbered law difference.
    static double valueOf(hmi::param::Param *node)
    {
        ParamLocker locker;
        return node->variantValue().toDouble();
    }

    hmi::param::ParamList *list = nullptr;
    // The sources go as a cursor's layer goes: removed from their list.
    hmi::param::ParamList *sources = nullptr;
    ValueLeaf<RealKindN> *a = nullptr;
    ValueLeaf<RealKindN> *b = nullptr;
};

TEST_F(AbsDifferenceReadingTest, theDifferenceIsAbsoluteAndFollowsItsSources)
{
    AxisDifferenceReading *ab = nullptr;
    AxisDifferenceReading *ba = nullptr;
    FocalLawDifferenceReading *laws = nullptr;
    {
        ParamLocker locker;
        // The same two sources are given in both orders, so a reading that kept its sign would
        // fail on one of the pair.
        ab = new AxisDifferenceReading(list, QStringLiteral("ab"), a, b, QStringLiteral("a to b"));
        ba = new AxisDifferenceReading(list, QStringLiteral("ba"), b, a, QStringLiteral("b to a"));
        laws = new FocalLawDifferenceReading(list, QStringLiteral("laws"), a, b, QStringLiteral("laws"));
    }
    // From 2.5 to 4.0 the distance is 1.5, which the law reading cuts to 1. From -7.75 to 1.0 it
    // is 8.75, cut to 8, where rounding would give 9.
    const struct
    {
        double a;
        double b;
        double distance;
        int laws;
    } cases[] = {{2.5, 4.0, 1.5, 1}, {4.0, 2.5, 1.5, 1}, {3.0, 3.0, 0.0, 0}, {-7.75, 1.0, 8.75, 8}};
    for (const auto &c : cases) {
        set(a, c.a);
        set(b, c.b);
        EXPECT_DOUBLE_EQ(valueOf(ab), c.distance) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(valueOf(ba), c.distance) << "swapped";
        EXPECT_EQ(valueOf(laws), c.laws) << "truncated";
    }
    EXPECT_EQ(ab->labelText(), QStringLiteral("a to b"));

    StringLeaf *text = nullptr;
    AxisDifferenceReading *withText = nullptr;
    {
        ParamLocker locker;
        // The leaf holds "none", which is no number. With the other source at -2.0 the difference
        // is 0 minus -2.0, so 2.0.
        text = new StringLeaf(root(), QStringLiteral("text"), QStringLiteral("none"));
        withText = new AxisDifferenceReading(list, QStringLiteral("text"), text, a, QString());
    }
    set(a, -2.0);
    EXPECT_DOUBLE_EQ(valueOf(withText), 2.0) << "a text that does not convert counts as 0";
}

TEST_F(AbsDifferenceReadingTest, aReadingLeavesItsListWhenASourceIsDestroyed)
{
    hmi::param::DerivedReadingLeaf *follower = nullptr;
    {
        ParamLocker locker;
        // The pointer is not kept, because this reading is gone once its first source is; the test
        // looks it up by name instead.
        new AxisDifferenceReading(list, QStringLiteral("ab"), a, b, QString());
        follower =
            new hmi::param::DerivedReadingLeaf(list, QStringLiteral("follower"), b, QStringLiteral("b"), true, true);
    }
    set(b, 6.5);
    EXPECT_DOUBLE_EQ(valueOf(follower), 6.5);
    set(b, -1.0);
    // The follower keeps the sign of its source, unlike the difference.
    EXPECT_DOUBLE_EQ(valueOf(follower), -1.0) << "computed again after the source changed";
    {
        ParamLocker locker;
        // Removing the source from its list destroys it. The difference still has its second
        // source, so losing one of the two is enough to make it leave, while the follower, which
        // reads the other source, stays.
        sources->remove(a);
    }
    {
        ParamLocker locker;
        EXPECT_FALSE(list->hasChild(QStringLiteral("ab")));
        EXPECT_TRUE(list->hasChild(QStringLiteral("follower")));
        sources->remove(b);
    }
    // With both sources gone the list of readings must be empty, which also shows that the
    // follower left.
    ParamLocker locker;
    EXPECT_EQ(list->childCount(), 0);
}

} // namespace
