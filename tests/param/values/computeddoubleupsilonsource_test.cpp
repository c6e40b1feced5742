/*
 * Checks a proxy leaf that shows a signed length held elsewhere, either its owner or the owner's
 * member named by a key. Reads are cached until the source changes, writes are passed to the
 * source, and setOwner moves the proxy to another one. Further tests cover what happens when the
 * source goes: the proxy stays with nothing to show, or leaves its own list if it was built to go
 * too. Each test holds one locker, or one per case, so the checks look at the state inside an open
 * transaction.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramlist.h"
#include "param/values/computeddoubleupsilonsource.h"

#include "support/unitname.h"

#include <QPointer>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

using SignedLength = ValueLeaf<RealKindS>;

// A member whose descriptive answers differ from a plain signed length's.
class DescribedLength : public SignedLength
{
public:
    using SignedLength::SignedLength;
    QString labelText() const override { return QStringLiteral("member label"); }
    int unitCode() const override { return int(Unit::InchPerSecond); }
    int decimals() const override { return 5; }
    double maximum() const override { return 9.0; }
};

class ComputedDoubleUpsilonSourceTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        first = new SignedLength(root(), QStringLiteral("first"), 1.5);
        second = new SignedLength(root(), QStringLiteral("second"), 4.0);
    }

    SignedLength *first = nullptr;
    SignedLength *second = nullptr;
};

TEST_F(ComputedDoubleUpsilonSourceTest, followsItsOwnerAndAfterARetargetOnlyTheNewOne)
{
    ParamLocker locker;
    auto *proxy =
        new ComputedDoubleUpsilonSource(root(), QStringLiteral("proxy"), first, QString(), QString(), false, false);
    // Has no parent and lives on the stack; it goes before the locker declared above it.
    CountingObserver observer(nullptr, QStringLiteral("observer"));
    observer.watch(proxy);
    EXPECT_EQ(proxy->owner(), first);
    // This read leaves the proxy clean, so the next change of the owner is a fresh invalidation.
    EXPECT_EQ(proxy->value(), 1.5);

    first->setValue(2.5);
    EXPECT_EQ(observer.calls, 1);
    EXPECT_EQ(proxy->value(), 2.5);

    proxy->setOwner(second);
    EXPECT_EQ(observer.calls, 2) << "a retarget is a change";
    EXPECT_EQ(proxy->value(), 4.0);
    first->setValue(7.0);
    EXPECT_FALSE(proxy->isDirty()) << "the old owner is no longer watched";
    EXPECT_EQ(observer.calls, 2);
    // This is the observer's third call, so the final check for 3 shows that setting the same
    // owner again adds none.
    second->setValue(5.0);
    EXPECT_EQ(proxy->value(), 5.0);

    const quint64 stamp = proxy->modificationStamp();
    proxy->setOwner(second);
    EXPECT_EQ(proxy->modificationStamp(), stamp) << "the current owner changes nothing";
    EXPECT_EQ(observer.calls, 3);
}

TEST_F(ComputedDoubleUpsilonSourceTest, keyNamesTheMemberOfTheOwnerThatIsShown)
{
    ParamLocker locker;
    auto *group = new Param(root(), QStringLiteral("group"));
    auto *member = new SignedLength(group, QStringLiteral("member"), -3.0);
    // The owner is the group, which has no length of its own; the key picks the child whose value
    // is read and written.
    auto *proxy = new ComputedDoubleUpsilonSource(root(), QStringLiteral("proxy"), group, QStringLiteral("member"),
                                                  QString(), false, false);
    EXPECT_EQ(proxy->key(), QStringLiteral("member"));
    EXPECT_EQ(proxy->value(), -3.0);
    member->setValue(-2.0);
    EXPECT_EQ(proxy->value(), -2.0);
    EXPECT_TRUE(proxy->setValue(6.0));
    EXPECT_EQ(member->value(), 6.0);

    auto *missing = new ComputedDoubleUpsilonSource(root(), QStringLiteral("missing"), group, QStringLiteral("none"),
                                                    QString(), false, false);
    // Without a member of that name the write is refused and the value reads as 0.0.
    EXPECT_FALSE(missing->setValue(1.0));
    EXPECT_EQ(missing->value(), 0.0);
    EXPECT_TRUE(missing->isDirty()) << "nothing to show: the next read tries again";
}

// The owner's member named by the key is the leaf that is shown: its value,
// its descriptive answers and its going; the label and the read-only switch
// are the proxy's own.
TEST_F(ComputedDoubleUpsilonSourceTest, theKeyedMemberIsTheSourceAndItsGoingRemovesTheProxy)
{
    struct Case
    {
        const char *name;
        // A null string stands for no own label and lets the member's label through; a label given
        // here wins over it.
        QString ownLabel;
        bool readOnly;
        const char *label;
        bool editable;
    };
    const Case cases[] = {
        {"no own label, editable", QString(), false, "member label", true},
        {"empty own label", QStringLiteral(""), false, "", true},
        {"own label, read-only", QStringLiteral("shown"), true, "shown", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ParamLocker locker;
        // Owner and proxy sit in separate lists, so the proxy's removal can be told from the
        // owner's.
        auto *owners = new ParamList(root(), QStringLiteral("owners"), 0, ParamList::NoLimit);
        auto *shown = new ParamList(root(), QStringLiteral("shown"), 0, ParamList::NoLimit);
        auto *owner = new Param(owners, QStringLiteral("owner"));
        auto *member = new DescribedLength(owner, QStringLiteral("member"), 2.5);
        // The QPointer turns null when the proxy is deleted; a plain pointer would dangle after
        // the removal below.
        QPointer<ComputedDoubleUpsilonSource> proxy = new ComputedDoubleUpsilonSource(
            shown, QStringLiteral("proxy"), owner, QStringLiteral("member"), c.ownLabel, c.readOnly, true);
        EXPECT_EQ(proxy->source(), member);
        EXPECT_EQ(proxy->value(), 2.5);
        EXPECT_EQ(proxy->labelText(), QLatin1String(c.label));
        EXPECT_EQ(proxy->isEditable(), c.editable);
        EXPECT_EQ(proxy->unitCode(), int(Unit::InchPerSecond));
        EXPECT_EQ(proxy->decimals(), 5);
        EXPECT_EQ(proxy->maximum(), 9.0);

        // Takes the owner and its member away; the proxy follows because its last argument is
        // true.
        owners->remove(owner);
        EXPECT_TRUE(proxy.isNull()) << "the member went with its owner, and the proxy with it";
        EXPECT_EQ(shown->count(), 0);
        // Both lists go before the next case makes lists of the same names under the same root.
        delete owners;
        delete shown;
    }
}

// Writing the proxy, or its unit-display child, sets the owner unchanged;
// the owner's answer is the result.
TEST_F(ComputedDoubleUpsilonSourceTest, writesOfTheProxyAndOfItsUnitDisplayChildReachTheOwner)
{
    ParamLocker locker;
    // The last argument asks for the unit-display child, which is otherwise absent, as the unbound
    // proxy shows. The proxy is read-only, yet the writes below go through: the switch does not
    // refuse setValue.
    auto *proxy = new ComputedDoubleUpsilonSource(root(), QStringLiteral("proxy"), first, QString(), QString(), true,
                                                  false, true);
    EXPECT_TRUE(proxy->isReadOnly());
    auto *display = proxy->companion();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->parentParam(), proxy);
    EXPECT_EQ(display->value(), 1.5);

    struct Case
    {
        // The common base type lets the proxy and its display child stand in one table.
        ValueLeaf<RealKindS> *writer;
        double written;
        bool stored;
    };
    // The cases share state, so their order matters. The first 3.0 replaces 1.5 and is stored; the
    // second finds 3.0 already there and returns false. The display's pair does the same with
    // 8.25.
    const Case cases[] = {{proxy, 3.0, true}, {proxy, 3.0, false}, {display, 8.25, true}, {display, 8.25, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.writer->objectName().toStdString());
        EXPECT_EQ(c.writer->setValue(c.written), c.stored);
        EXPECT_EQ(first->value(), c.written);
        EXPECT_EQ(proxy->value(), c.written);
        EXPECT_EQ(display->value(), c.written);
    }

    auto *unbound =
        new ComputedDoubleUpsilonSource(root(), QStringLiteral("unbound"), nullptr, QString(), QString(), false, false);
    EXPECT_EQ(unbound->companion(), nullptr);
    // With no owner there is nothing to pass the write to, so the answer is false.
    EXPECT_FALSE(unbound->setValue(2.0));
}

// A proxy kept in a list, bound to an owner in another list: when the owner
// leaves its list the proxy leaves its own only when built to go with it;
// otherwise a change of the owner only makes it dirty.
TEST_F(ComputedDoubleUpsilonSourceTest, proxyBuiltToGoWithItsOwnerLeavesItsListWhenTheOwnerIsSuspended)
{
    for (const bool removeWithOwner : {true, false}) {
        SCOPED_TRACE(removeWithOwner ? "bound to go" : "bound to stay");
        ParamLocker locker;
        auto *owners = new ParamList(root(), QStringLiteral("owners"), 0, ParamList::NoLimit);
        auto *shown = new ParamList(root(), QStringLiteral("shown"), 0, ParamList::NoLimit);
        auto *owner = new SignedLength(owners, QStringLiteral("owner"), 2.0);
        auto *proxy = new ComputedDoubleUpsilonSource(shown, QStringLiteral("proxy"), owner, QString(), QString(),
                                                      false, removeWithOwner);
        EXPECT_EQ(proxy->removesWithSource(), removeWithOwner);
        // Reading is part of the setup: it makes the proxy clean, so that the dirty mark checked
        // next comes from the owner's change.
        ASSERT_EQ(proxy->value(), 2.0);

        owner->setValue(3.0);
        EXPECT_TRUE(proxy->isDirty());
        EXPECT_EQ(shown->count(), 1) << "a change of a present owner keeps the proxy";
        // Cleans the proxy again, which the check after the owner's removal relies on.
        ASSERT_EQ(proxy->value(), 3.0);

        // From here the proxy may be gone, so it must not be touched when it was built to go with
        // its owner.
        owners->remove(owner);
        EXPECT_EQ(shown->count(), removeWithOwner ? 0 : 1);
        // A proxy bound to go is deleted with its list entry.
        if (!removeWithOwner) {
            EXPECT_FALSE(proxy->isDirty()) << "an owner on its way out is not shown anew";
        }
        delete owners;
        // A proxy that stayed is still in this list and is deleted with it.
        delete shown;
    }
}

TEST_F(ComputedDoubleUpsilonSourceTest, destroyedOwnerLeavesNothingToShow)
{
    ParamLocker locker;
    auto *proxy =
        new ComputedDoubleUpsilonSource(root(), QStringLiteral("proxy"), first, QString(), QString(), false, false);
    ASSERT_EQ(proxy->value(), 1.5);
    // The fixture's pointer dangles from here on, so nothing below may use it.
    delete first;
    EXPECT_EQ(proxy->owner(), nullptr);
    EXPECT_FALSE(proxy->setValue(2.0));
    // Losing its owner does not end the proxy's use: a new owner brings it back, here with 4.0.
    proxy->setOwner(second);
    EXPECT_EQ(proxy->value(), 4.0);
}

} // namespace
