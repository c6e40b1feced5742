// The leaf that takes its default again while the hold member of its group
// reads 0: both branches for the default rules of its classes, the hold read
// fresh, and the failures that leave its value alone.

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramlist.h"
#include "param/values/childcountleaf.h"
#include "param/values/defaultfollowingleaf.h"
#include "param/values/realvalueleaves.h"

#include "support/hexception.h"

#include <functional>
#include <memory>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

// A class with a minimum and no default of its own.
class MinimumFollowingLeaf : public DefaultFollowingLeaf
{
public:
    using DefaultFollowingLeaf::DefaultFollowingLeaf;
    double minimum() const override { return -5.0; }
};

// A class with a default and a minimum of its own.
class OwnDefaultFollowingLeaf : public MinimumFollowingLeaf
{
public:
    using MinimumFollowingLeaf::MinimumFollowingLeaf;
    double defaultValue() const override { return 7.0; }
};

using LeafMaker = std::function<DefaultFollowingLeaf *(Param *parent, const QString &name)>;

const QString kHoldKey = QStringLiteral("itemCount");

template <typename LeafClass>
LeafMaker followingLeafMaker()
{
    return [](Param *parent, const QString &name) { return new LeafClass(parent, name, kHoldKey); };
}

// A group whose hold member counts the items of a list: while the list is
// empty the leaf follows its default.
class DefaultFollowingLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        items = new ParamList(group, QStringLiteral("items"), 0, ParamList::NoLimit);
        new ChildCountLeaf(group, kHoldKey, items);
        source = new ValueLeaf<RealKindN>(group, QStringLiteral("source"));
    }

    Param *group = nullptr;
    ParamList *items = nullptr;
    ValueLeaf<RealKindN> *source = nullptr;
};

TEST_F(DefaultFollowingLeafTest, aWatchedChangeTakesTheDefaultOnlyWhileTheHoldMemberIsZero)
{
    const double userValue = 3.5;
    const struct
    {
        const char *name;
        LeafMaker make;
        int items;
        double expected;
    } cases[] = {
        {"no default, no minimum, hold 0", followingLeafMaker<DefaultFollowingLeaf>(), 0, 0.0},
        {"minimum only, hold 0", followingLeafMaker<MinimumFollowingLeaf>(), 0, -5.0},
        {"own default, hold 0", followingLeafMaker<OwnDefaultFollowingLeaf>(), 0, 7.0},
        {"no default, no minimum, hold 1", followingLeafMaker<DefaultFollowingLeaf>(), 1, userValue},
        {"own default, hold 2", followingLeafMaker<OwnDefaultFollowingLeaf>(), 2, userValue},
    };
    int round = 0;
    for (const auto &c : cases) {
        DefaultFollowingLeaf *leaf = nullptr;
        CountingObserver *observer = nullptr;
        {
            ParamLocker locker;
            leaf = c.make(group, QStringLiteral("follower"));
            leaf->setValue(userValue);
            leaf->watch(source);
            observer = new CountingObserver(group, QStringLiteral("observer"));
            observer->watch(leaf);
            for (int i = 0; i < c.items; ++i)
                items->createElement(QStringLiteral("item%1").arg(i), QString());
        }
        {
            ParamLocker locker;
            // Nobody has read the hold member since the items came: the leaf
            // reads it dirty.
            observer->calls = 0;
            source->setValue(++round);
            EXPECT_DOUBLE_EQ(leaf->value(), c.expected) << c.name;
            EXPECT_GE(observer->calls, 1) << c.name << ": the leaf's observers are told in both branches";
            EXPECT_EQ(observer->lastSource, leaf) << c.name;
            EXPECT_TRUE(leaf->isChanged()) << c.name;
        }
        ParamLocker locker;
        delete observer;
        delete leaf;
        while (items->childCount() > 0)
            items->remove(nullptr);
    }
}

TEST_F(DefaultFollowingLeafTest, aFailedLookupThrowsAndKeepsTheValue)
{
    ParamLocker locker;
    const struct
    {
        const char *name;
        Param *parent;
        QString holdKey;
        int code;
    } cases[] = {
        {"no parent", nullptr, kHoldKey, HException::MissingElement},
        {"no hold member", group, QStringLiteral("absent"), HException::TreeAccess},
        {"a hold member without a value", group, QStringLiteral("items"), HException::MissingElement},
    };
    for (const auto &c : cases) {
        std::unique_ptr<DefaultFollowingLeaf> leaf(
            new DefaultFollowingLeaf(c.parent, QStringLiteral("follower"), c.holdKey, 2.5));
        int code = 0;
        try {
            leaf->watchedParamChanged(source);
        } catch (const HException &e) {
            code = e.code();
        }
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_DOUBLE_EQ(leaf->value(), 2.5) << c.name;
        EXPECT_FALSE(leaf->isChanged()) << c.name;
    }
}

} // namespace
