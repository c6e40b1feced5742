// The scan's stored doubles show their values to editors through a traits
// child of their own, which passes edits back and follows the unit system;
// a scan's members reach the scan element that holds them.

#include "config/scan/ownerscanorthrow.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scantraitsdoubles.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramsys.h"
#include "param/units/unitsystemleaf.h"

#include "support/hexception.h"

#include "../scanfixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

class ScanTraitsDoublesTest : public ScanFixture
{
protected:
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A missing
    // child, or one that is no leaf, is recorded as a failure and handed back as null.
    static Leaf *leaf(ScanConfig *scan, const QString &name)
    {
        auto *found = dynamic_cast<Leaf *>(scan->element()->child(name));
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static double number(const Param *node) { return node->variantValue().toDouble(); }
};

// One stored double: the name of its child on the scan element and the unit code that both the
// member and its traits child must report.
struct StoredDoubleRow
{
    const char *name;
    int unit;
};

const StoredDoubleRow kStoredDoubles[] = {
    {"storedValueA", int(Unit::Percent)},     {"storedValueB", int(Unit::Microsecond)},
    {"storedValueC", int(Unit::Percent)},     {"storedValueD", int(Unit::Microsecond)},
    {"storedValueE", int(Unit::Microsecond)},
};

TEST_F(ScanTraitsDoublesTest, everyStoredDoubleShowsItselfThroughATraitsChildThatWritesEditsBack)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    for (const StoredDoubleRow &row : kStoredDoubles) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(row.name);
        Leaf *member = leaf(scan, name);
        ASSERT_NE(member, nullptr);
        Leaf *traits = member->traits();
        ASSERT_NE(traits, member) << "a traits child of its own";
        EXPECT_EQ(traits->parentParam(), member);
        EXPECT_EQ(traits->objectName(), name + QLatin1String("_tr"));
        EXPECT_EQ(member->unitCode(), row.unit);
        EXPECT_EQ(traits->unitCode(), row.unit) << "shown in the member's own unit";
        EXPECT_EQ(number(member), 0.0) << "a new scan starts at 0";
        {
            // Each write has a locker scope of its own, so the other side is read after that lock
            // is gone.
            ParamLocker locker;
            ASSERT_TRUE(member->setValueFromVariant(12.5));
        }
        EXPECT_DOUBLE_EQ(number(traits), 12.5) << "the child follows the member";
        {
            ParamLocker locker;
            // The value differs from the 12.5 stored before, so the member can only read -7.25 if
            // the edit really reached it.
            ASSERT_TRUE(traits->setValueFromVariant(-7.25));
        }
        EXPECT_DOUBLE_EQ(number(member), -7.25) << "an edit through the child reaches the member";
    }
}

TEST_F(ScanTraitsDoublesTest, aChangeOfTheUnitSystemRefreshesTheTraitsChildrenAndLeavesTheMembers)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    {
        // The values are stored under a separate lock. Within the one below, the members would
        // already count as changed by this store, and the check that the unit system leaves them
        // alone would fail.
        ParamLocker locker;
        for (const StoredDoubleRow &row : kStoredDoubles)
            leaf(scan, QString::fromLatin1(row.name))->setValueFromVariant(3.5);
    }
    // This lock is still held while the change flags are read, so they speak of the unit system
    // alone.
    ParamLocker locker;
    prefs->unitSystem()->setValue(TwoWayChoiceY(1));
    for (const StoredDoubleRow &row : kStoredDoubles) {
        SCOPED_TRACE(row.name);
        Leaf *member = leaf(scan, QString::fromLatin1(row.name));
        EXPECT_TRUE(member->traits()->isChanged()) << "editors are told to show it again";
        EXPECT_FALSE(member->isChanged());
        EXPECT_DOUBLE_EQ(number(member->traits()), 3.5) << "a time or a share reads alike in both systems";
    }
}

TEST_F(ScanTraitsDoublesTest, theMarkingMembersMarkTheirFileOnlyWhenTheyStoreAValue)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    // The two shares mark the file when they store; the two times listed here store their value
    // without marking it.
    const struct
    {
        const char *name;
        bool marks;
    } rows[] = {{"storedValueA", true}, {"storedValueC", true}, {"storedValueB", false}, {"storedValueD", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Leaf *member = leaf(scan, QString::fromLatin1(row.name));
        ParamLocker locker;
        // The counter runs on from row to row, so it is read anew for each. For a marking member
        // it goes from n to n + 1 at the first store of 4.0 and stays at n + 1 at the second.
        const int before = file->modifications;
        member->setValueFromVariant(4.0);
        EXPECT_EQ(file->modifications, before + (row.marks ? 1 : 0));
        member->setValueFromVariant(4.0);
        EXPECT_EQ(file->modifications, before + (row.marks ? 1 : 0)) << "the same value stores nothing";
    }
}

TEST_F(ScanTraitsDoublesTest, aMemberReachesTheScanElementThatHoldsIt)
{
    KindTaggedNode *element = appendScan<BeamScan>();
    ParamLocker locker;
    // The search starts from a node: scanKind() of the scan parameters is itself a member of the
    // tree, and the element found must be the very one that was appended.
    EXPECT_EQ(ownerScanOrThrow(element->scanParameters()->scanKind()), element);
    const struct
    {
        const char *what;
        const Param *node;
    } strays[] = {{"a root node", root()}, {"a member of the preferences", prefs->unitSystem()}};
    // Neither node lies below a scan element: one is the root itself, the other belongs to the
    // preferences.
    for (const auto &stray : strays) {
        SCOPED_TRACE(stray.what);
        try {
            ownerScanOrThrow(stray.node);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the next node is still tried.
            ADD_FAILURE() << "no scan element holds it";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), 3);
            // The message has to name the node the search started from, so that a logged error can
            // be traced to it.
            EXPECT_TRUE(e.message().contains(stray.node->objectName())) << e.message().toStdString();
        }
    }
}

} // namespace
