// The curve-family node: an equal family stores nothing, a differing one
// notifies and tells its owner's flag whether it holds curves; its non-zero
// keys give a range; a committed transaction keeps the family, a failed one restores
// it; the family survives its XML form, and an empty or damaged text reads
// as no family.

#include "config/structurenodes/refcountedpairnode.h"

#include "param/catalogue/catalogueparents.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include <QDomElement>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

DoubleListValue curve(double key, std::initializer_list<Point2D> points)
{
    DoubleListValue value(key);
    for (const Point2D &point : points)
        value.append(point);
    return value;
}

// Files a curve under its own key, so the key in the map and the key inside the curve agree.
// Curves that share a key are kept side by side, not replaced.
DoubleListValueMap family(std::initializer_list<DoubleListValue> curves)
{
    DoubleListValueMap map;
    for (const DoubleListValue &value : curves)
        map.insert(value.key(), value);
    return map;
}

class RefCountedPairNodeTest : public ParamTreeTest
{
protected:
    // The observer is made after the node it watches, and its call count starts with the tests'
    // own writes. The guard has no part in the family: its range of 0 to 10 lets a test make a
    // whole transaction fail by writing 11 to it.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        node = new RefCountedPairNode(root(), QStringLiteral("dgsData"));
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(node);
        guard = new IntLeaf(root(), QStringLiteral("guard"), 0);
        guard->setRange(0, 10);
    }

    // The node's element as written, read into a fresh node.
    DoubleListValueMap readBack(RefCountedPairNode &from)
    {
        // One transaction covers the snapshot, the reading and the removal of the fresh node. The
        // family is copied into a local before the delete, so the result does not depend on the
        // node that read it.
        ParamLocker locker;
        hmi::param::XmlSnapshot snapshot(&from);
        auto *fresh = new RefCountedPairNode(root(), QStringLiteral("fresh"));
        fresh->readXml(snapshot.documentElement());
        const DoubleListValueMap read = fresh->value();
        delete fresh;
        return read;
    }

    // The keys are 0.0 and 1.5. As a zero key does not count for the range, the minimum and the
    // maximum of this family are both 1.5.
    const DoubleListValueMap diagram =
        family({curve(0.0, {{1.0, -2.0}, {5.0, -8.5}}), curve(1.5, {{1.0, -12.0}, {4.0, -20.25}, {9.0, -31.0}})});
    RefCountedPairNode *node = nullptr;
    CountingObserver *observer = nullptr;
    IntLeaf *guard = nullptr;
};

TEST_F(RefCountedPairNodeTest, onlyADifferingFamilyStoresAndNotifies)
{
    EXPECT_TRUE(node->isEmpty());
    ASSERT_TRUE(node->setValue(diagram));
    EXPECT_EQ(observer->calls, 1);
    // Taken after the first write, so that the equal write can be shown to leave the stamp alone
    // and the differing one to raise it.
    const quint64 stamp = node->modificationStamp();

    // Built again from literals instead of passing the same map, so that the node has to compare
    // the contents; a mere check for shared data would see a difference here.
    EXPECT_FALSE(node->setValue(
        family({curve(0.0, {{1.0, -2.0}, {5.0, -8.5}}), curve(1.5, {{1.0, -12.0}, {4.0, -20.25}, {9.0, -31.0}})})))
        << "an equal family built apart";
    EXPECT_EQ(node->modificationStamp(), stamp);
    EXPECT_EQ(observer->calls, 1);

    EXPECT_TRUE(node->setValue(family({curve(0.0, {{1.0, -2.0}, {5.0, -8.0}})})));
    EXPECT_EQ(observer->calls, 2);
    EXPECT_GT(node->modificationStamp(), stamp);
}

TEST_F(RefCountedPairNodeTest, anotherTransactionsLockRefusesTheFamily)
{
    {
        ParamLocker locker;
        node->setEditState(Param::LockedEdit);
        // The claim stays with this transaction after the block closes. The write below runs
        // outside it and is refused: setValue gives false, the family stays empty and the observer
        // is not called.
        node->claimForCurrentTransaction();
    }
    ASSERT_TRUE(node->isLockedByOtherTransaction());
    EXPECT_FALSE(node->setValue(diagram));
    EXPECT_TRUE(node->isEmpty());
    EXPECT_EQ(observer->calls, 0);
}

TEST_F(RefCountedPairNodeTest, aCommittedTransactionKeepsTheFamilyAndAFailedOneRestoresIt)
{
    // With no locker open the write is committed at once, which is why committedValue already
    // gives the diagram on the next line.
    ASSERT_TRUE(node->setValue(diagram));
    EXPECT_EQ(node->committedValue(), diagram);
    const quint64 stamp = node->modificationStamp();
    {
        ParamLocker locker;
        // Two writes in one transaction: the restore has to go back to the committed diagram, not
        // to the family with key 2.0 that stood before the last write.
        node->setValue(family({curve(2.0, {{3.0, 4.0}})}));
        node->setValue(DoubleListValueMap());
        guard->setValue(11); // refused when the transaction ends
    }
    EXPECT_EQ(node->value(), diagram);
    EXPECT_GT(node->modificationStamp(), stamp) << "the restore takes a stamp";
    EXPECT_FALSE(node->isChanged());

    // An empty family is a value like any other: it differs from the diagram, so it is stored and
    // committed.
    ASSERT_TRUE(node->setValue(DoubleListValueMap()));
    EXPECT_TRUE(node->committedValue().isEmpty());
}

TEST_F(RefCountedPairNodeTest, theFamilySurvivesItsXmlFormAndAnEmptyOrDamagedTextReadsAsNone)
{
    ASSERT_TRUE(node->setValue(diagram));
    EXPECT_EQ(readBack(*node), diagram);

    // Several curves under one key are kept, as the compressed form keeps them.
    DoubleListValueMap twice = diagram;
    // The second curve has other points than the one already under 1.5, so the map now holds three
    // curves. A plain insert that replaced the first would leave one value under this key after
    // reading back.
    twice.insert(1.5, curve(1.5, {{2.0, -1.0}}));
    ASSERT_TRUE(node->setValue(twice));
    EXPECT_EQ(readBack(*node).values(1.5).size(), 2);

    struct Case
    {
        const char *what;
        QString text;
    };
    const Case cases[] = {
        {"an empty text", QString()},
        {"no base 64", QStringLiteral("!!!!")},
        {"a cut stream", QStringLiteral("AAAAEHic")},
    };
    for (const Case &c : cases) {
        ParamLocker locker;
        // Filled again for each case. Without this the node would still be empty from the case
        // before, and the check after readXml would prove nothing.
        ASSERT_TRUE(node->setValue(diagram));
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("dgsData"));
        // The text is placed in a hand-made element, so readXml meets content that the node itself
        // would not write.
        element.appendChild(document.createTextNode(c.text));
        node->readXml(element);
        EXPECT_TRUE(node->isEmpty()) << c.what;
    }

    // Left empty by the last case above, so the snapshot of the root shows how an empty family is
    // written.
    ASSERT_TRUE(node->isEmpty());
    ParamLocker locker;
    hmi::param::XmlSnapshot snapshot(root());
    EXPECT_FALSE(snapshot.documentElement().firstChildElement(QStringLiteral("dgsData")).isNull())
        << "an empty family still writes its element";
}

} // namespace

namespace {

TEST_F(RefCountedPairNodeTest, theKeyRangeSpansTheNonZeroKeys)
{
    // Zero is left out even when it is the smallest key: 0, 2 and 5 give 2 to 5, and 0 and 5 give
    // 5 to 5. Negative keys count, so -3 and 4 give -3 to 4. With no non-zero key at all, both
    // ends are 0.
    const struct
    {
        std::initializer_list<double> keys;
        double minimum;
        double maximum;
    } cases[] = {
        {{0.0, 2.0, 5.0}, 2.0, 5.0}, {{0.0, 5.0}, 5.0, 5.0}, {{-3.0, 4.0}, -3.0, 4.0},
        {{0.0}, 0.0, 0.0},           {{}, 0.0, 0.0},
    };
    ParamLocker locker;
    for (const auto &c : cases) {
        DoubleListValueMap keyed;
        for (double key : c.keys)
            keyed.insert(key, curve(key, {{1.0, -2.0}}));
        node->setValue(keyed);
        EXPECT_EQ(node->minimumKey(), c.minimum) << keyed.size();
        EXPECT_EQ(node->maximumKey(), c.maximum) << keyed.size();
        EXPECT_LE(node->minimumKey(), node->maximumKey());
    }
}

TEST_F(RefCountedPairNodeTest, aFailedTransactionRestoresTheKeyRangeOfTheCommittedFamily)
{
    ASSERT_TRUE(node->setValue(diagram));
    {
        ParamLocker locker;
        node->setValue(family({curve(7.0, {{1.0, -2.0}})}));
        // The range follows the uncommitted family at once. Checking it here shows that there is a
        // changed range for the failed transaction to undo.
        EXPECT_EQ(node->minimumKey(), 7.0);
        guard->setValue(11); // refused when the transaction ends
    }
    // Back to the diagram's keys 0.0 and 1.5, of which the zero does not count. A range left over
    // from the refused family would still read 7.0.
    EXPECT_EQ(node->minimumKey(), 1.5);
    EXPECT_EQ(node->maximumKey(), 1.5);
}

// Written with the version of the value holders; elements of files written
// before, which carry none, read the same.
TEST_F(RefCountedPairNodeTest, theElementCarriesTheHolderVersionAndOneWithoutItStillReads)
{
    ASSERT_TRUE(node->setValue(diagram));
    QDomElement element;
    {
        ParamLocker locker;
        hmi::param::XmlSnapshot snapshot(node);
        element = snapshot.documentElement();
    }
    EXPECT_EQ(element.attribute(QStringLiteral("ver")), QStringLiteral("7"));
    // Turns the element just written into the older form, with the same text but no version, so
    // that the fresh node below must read it without one.
    element.removeAttribute(QStringLiteral("ver"));
    ParamLocker locker;
    auto *fresh = new RefCountedPairNode(root(), QStringLiteral("fresh"));
    fresh->readXml(element);
    EXPECT_EQ(fresh->value(), diagram);
    delete fresh;
}

// The family tells its parent's first member, a flag, whether it holds
// curves, and leaves that flag locked to every other writer.
TEST_F(RefCountedPairNodeTest, theParentsFlagTellsWhetherTheFamilyHoldsCurves)
{
    ParamLocker locker;
    auto *owner = new Param(root(), QStringLiteral("owner"));
    // Made before the family, because the family writes to its parent's first member. With the
    // order reversed the flag would not be that member.
    auto *flag = new FlagLeaf(owner, QStringLiteral("holdsCurves"));
    // Locked before the family's first write, so the cases below show both that the family can
    // still set the flag and that it puts the lock back.
    flag->setEditState(Param::LockedEdit);
    auto *owned = new RefCountedPairNode(owner, QStringLiteral("family"));
    const struct
    {
        const char *what;
        DoubleListValueMap value;
        bool holds;
    } cases[] = {
        {"a family", diagram, true},
        {"an empty one", DoubleListValueMap(), false},
        {"a family again", diagram, true},
    };
    // The order matters: the flag goes up, down and up again, so a family that could set it but
    // not clear it would fail at the second case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(owned->setValue(c.value));
        EXPECT_EQ(owned->holdsNonZeroCount(), c.holds);
        EXPECT_EQ(flag->value(), c.holds);
        EXPECT_EQ(flag->editState(), Param::LockedEdit);
    }
    // The fixture's node was not written in this test, so its element is that of an empty family.
    // The temporary snapshot lives until the end of the whole statement, long enough for the
    // reading.
    owned->readXml(hmi::param::XmlSnapshot(node).documentElement());
    EXPECT_FALSE(flag->value()) << "an empty text reads as an empty family";
    EXPECT_TRUE(owned->value().isEmpty());

    RefCountedPairNode orphan(nullptr, QStringLiteral("orphan"));
    // A differing family needs a parent's flag to write to, and without a parent setValue throws.
    // The check that follows shows that nothing was stored before the throw.
    EXPECT_THROW(orphan.setValue(diagram), HException);
    EXPECT_TRUE(orphan.isEmpty());
    EXPECT_FALSE(orphan.setValue(DoubleListValueMap())) << "an equal family needs no parent";
    delete owner;
}

} // namespace
