// The small sub-groups of the scan structures: their members in order, of
// the index or the length kind, each starting at 0 and reporting its traits
// through a companion of its own that dies with it.

#include "config/registeredtypes.h"
#include "config/scantypes/scantypes.h"
#include "param/catalogue/scansubgroupalpha.h"
#include "param/catalogue/scansubgroupbeta.h"
#include "param/catalogue/scansubgroupdelta.h"
#include "param/catalogue/scansubgroupepsilon.h"
#include "param/catalogue/subgroupindexmember.h"
#include "param/catalogue/subgrouplengthmember.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"
#include "common/testfilenode.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Builds four sub-group classes from one table, checks their members in a common loop, and then
// tests what the members store and how one sub-group travels with its scan. A table row gives a
// function that makes the group and the expected members in order, each marked with this enum as
// an index or a length. The common test walks the children of the made group beside that list,
// collects their companions and deletes the group to see them go.
enum class SubgroupMemberKind {
    Index,
    Length
};

struct SubgroupCase
{
    const char *name;
    // Returns a bare pointer to a new group under the given parent. The test puts it into a
    // unique_ptr and so decides when it is deleted.
    std::function<Param *(Param *)> make;
    QList<QPair<QString, SubgroupMemberKind>> members;
};

QList<SubgroupCase> subgroupCases()
{
    using K = SubgroupMemberKind;
    // The first member has the same name in all four groups but not the same kind: it is a length
    // in epsilon and an index in the others.
    const QString lead = QStringLiteral("leadValue");
    return {
        {"beta", [](Param *p) { return new ScanSubgroupBeta(p, QStringLiteral("g")); }, {{lead, K::Index}}},
        {"delta", [](Param *p) { return new ScanSubgroupDelta(p, QStringLiteral("g")); }, {{lead, K::Index}}},
        {"alpha",
         [](Param *p) { return new ScanSubgroupAlpha(p, QStringLiteral("g")); },
         {{lead, K::Index}, {QStringLiteral("extraLength"), K::Length}}},
        {"epsilon",
         [](Param *p) { return new ScanSubgroupEpsilon(p, QStringLiteral("g")); },
         {{lead, K::Length},
          {QStringLiteral("secondLengthStep"), K::Length},
          {QStringLiteral("thirdLengthStep"), K::Length}}},
    };
}

class ScanSubgroupsTest : public ParamTreeTest
{
};

TEST_F(ScanSubgroupsTest, membersStartAtZeroInOrderWithCompanionsOfTheirOwn)
{
    for (const SubgroupCase &c : subgroupCases()) {
        SCOPED_TRACE(c.name);
        // Declared before the group, so the lock is still held if the group is deleted on leaving
        // the loop body early.
        ParamLocker locker;
        std::unique_ptr<Param> group(c.make(root()));
        const QList<Param *> children = group->children();
        // Stops the test on a difference, because the loop uses one index for both lists.
        ASSERT_EQ(children.size(), c.members.size());
        // A QPointer turns null when its object is deleted, so it can still be asked after the
        // group is gone.
        QList<QPointer<Param>> companions;
        for (int i = 0; i < children.size(); ++i) {
            auto *leaf = dynamic_cast<hmi::param::Leaf *>(children.at(i));
            ASSERT_NE(leaf, nullptr);
            EXPECT_EQ(leaf->objectName(), c.members.at(i).first);
            const bool index = c.members.at(i).second == SubgroupMemberKind::Index;
            // Both casts are checked, so a member that is of neither class, or of both, fails as
            // well.
            EXPECT_EQ(dynamic_cast<SubgroupIndexMember *>(leaf) != nullptr, index);
            EXPECT_EQ(dynamic_cast<SubgroupLengthMember *>(leaf) != nullptr, !index);
            EXPECT_EQ(leaf->variantValue().toDouble(), 0.0);
            ASSERT_NE(leaf->traits(), leaf) << "traits through the companion";
            // The companion has the member as its parent, which ties its life to it.
            EXPECT_EQ(leaf->traits()->parentParam(), leaf);
            companions.append(leaf->traits());
        }
        // From here on the pointers in children dangle, and only the guarded companions may be
        // looked at.
        group.reset();
        for (const QPointer<Param> &companion : companions)
            EXPECT_TRUE(companion.isNull()) << "deleted with its member";
    }
}

TEST_F(ScanSubgroupsTest, anIndexHoldsWholeNumbersAndALengthFractions)
{
    ParamLocker locker;
    ScanSubgroupBeta beta(root(), QStringLiteral("beta"));
    ScanSubgroupEpsilon epsilon(root(), QStringLiteral("epsilon"));
    ScanSubgroupAlpha alpha(root(), QStringLiteral("alpha"));
    // The text is accepted, not refused, although an index keeps only the whole part: "2.5" gives
    // 2 here and stays 2.5 in the length below.
    EXPECT_TRUE(beta.leadValue()->setValueText(QStringLiteral("2.5")));
    EXPECT_EQ(beta.leadValue()->value(), 2);
    EXPECT_TRUE(epsilon.leadValue()->setValueText(QStringLiteral("2.5")));
    EXPECT_EQ(epsilon.leadValue()->value(), 2.5);
    EXPECT_TRUE(alpha.extraValue()->setValue(0.25));
    EXPECT_EQ(alpha.extraValue()->value(), 0.25);
}

TEST_F(ScanSubgroupsTest, aTfmScanHoldsItsSubgroupAndReadsItBack)
{
    ParamLocker locker;
    auto *file = new TestFileNode(root(), QStringLiteral("file"));
    std::unique_ptr<TfmScan> scan(
        dynamic_cast<TfmScan *>(scanTypes().create(file, QStringLiteral("scan"), TfmScan::typeName())));
    ASSERT_TRUE(scan);
    ScanSubgroupBeta *group = scan->scanParameters()->reconstructionSubgroup();
    // The sub-group is reached through the scan's structure, but its parent is the scan element.
    EXPECT_EQ(group->parentParam(), scan.get());
    EXPECT_EQ(group->objectName().size(), 25);
    // Any value but the starting 0 would do, since the fresh copy begins at 0 and can get the 7
    // only from the snapshot.
    group->leadValue()->setValue(7);
    const hmi::param::XmlSnapshot written(scan.get());
    std::unique_ptr<TfmScan> copy(
        dynamic_cast<TfmScan *>(scanTypes().create(file, QStringLiteral("copy"), TfmScan::typeName())));
    written.restoreInto(copy.get());
    EXPECT_EQ(copy->scanParameters()->reconstructionSubgroup()->leadValue()->value(), 7);
}

} // namespace
