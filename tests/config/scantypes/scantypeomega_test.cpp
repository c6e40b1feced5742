// The scan of kind 6: its structure, the transform settings with a sub-group;
// the members it fixes and does not offer, the children it ends with, what
// its beam records, beam count and part-dependent settings follow, and a
// trip through XML that keeps every member.

#include "config/configroot.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/part/partdependentparam.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/scantypes.h"

#include "param/catalogue/scansubgroupdelta.h"
#include "param/catalogue/subgroupindexmember.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/valueleaf.h"

#include "scantypefixture.h"

#include <memory>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// A scan of kind 6 in a file configuration with its part and probe.
using ScanTypeOmegaTest = ScanTypeFixture<ScanTypeOmega>;

// Examines a new ScanTypeOmega: its fixed and offered members, the order of its last children,
// what its derived values follow, and its way through XML. The fixture appends the scan and hands
// out both the element, as scan, and the structure inside it, as params; members are found by key
// through the element or by accessor through the structure. Tests change values freely under their
// lock, because TearDown deletes the scan and then rejects the pending changes.
TEST_F(ScanTypeOmegaTest, aNewScanFixesItsFocusingSampleCountSelectorAndRateControlAndOffersTheRest)
{
    struct Case
    {
        const char *key;
        int value; // -1: the value is not fixed
        bool offered;
    };
    // The structure's own starting values differ: focusing 2 for kind 6, the
    // primary selector 3 and the computed rate.
    const Case cases[] = {{"focalisation", 5, true},      {"wedgeDelaySampleCount", 0, false},
                          {"choiceSettingD", 0, false},   {"prfControl", 1, false},
                          {"transformSettings", 0, true}, {"gain", -1, true},
                          {"omegaSubgroup", -1, true},    {"focalDistance", -1, true}};
    ParamLocker locker;
    EXPECT_EQ(scan->scanKind(), 6);
    // The element and the kind parameter of its structure must give the same answer.
    EXPECT_EQ(int(params->scanKind()->value()), 6);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        Param *member = scan->findChild(QLatin1String(c.key));
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->isEnabled(), c.offered);
        // A row with -1 is checked only for being there and for being enabled or not. The others
        // must be leaves, and wedgeDelaySampleCount for instance has to hold 0 while it is
        // disabled.
        if (c.value >= 0) {
            ASSERT_NE(leaf(c.key), nullptr);
            EXPECT_EQ(leaf(c.key)->integerValue(), c.value);
        }
    }
    ASSERT_NE(params->omegaSubgroup(), nullptr);
    EXPECT_EQ(params->omegaSubgroup()->parentParam(), scan.get());
    EXPECT_EQ(params->omegaSubgroup()->leadValue()->integerValue(), 0);
}

TEST_F(ScanTypeOmegaTest, itsChildrenEndWithTheExtendedMembersTheProcessingNodeAndTheMemberGroup)
{
    ParamLocker locker;
    const QList<Param *> &children = scan->children();
    const char *const tail[] = {"extendedMembers", "processingNodeB", "tcgGroup"};
    // Counts from the back, so with 20 children the indices are 17, 18 and 19. Members added
    // further ahead do not disturb the check, but one added after the group does.
    const int count = children.size();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(children.at(count - 3 + i)->objectName(), QLatin1String(tail[i]));
    EXPECT_LT(children.indexOf(params->sensitivityPartWatch()),
              children.indexOf(scan->child(QStringLiteral("sensitivityPeaks"))))
        << "the part watch is suspended before the peaks it follows";
}

TEST_F(ScanTypeOmegaTest, theBeamCountRecordsAndPartSettingsFollowTheTransformAndTheElements)
{
    ParamLocker locker;
    Param *transform = params->secondaryBaseMember();
    Param *activated = scan->child(QStringLiteral("activatedElements"));
    // These are the inputs of the beam count's trigger. The beam records are looked for in the
    // list of the beam count itself further down.
    const auto &countInputs = params->beamQty()->trigger()->watchedParams();
    for (Param *input : {transform, scan->child(QStringLiteral("usableElementCountTx")), activated})
        EXPECT_TRUE(countInputs.contains(input)) << input->objectName().toStdString();
    EXPECT_TRUE(params->beamQty()->watchedParams().contains(params->beamRecords()));
    auto *group = static_cast<ScanMemberGroup *>(scan->child(QStringLiteral("tcgGroup")));
    // The cast brings the second pointer to the base class, so that both fit into one list and go
    // through the same checks.
    for (PartDependentParam *dependent :
         {params->sensitivityPartWatch(), static_cast<PartDependentParam *>(group->partDependence())}) {
        SCOPED_TRACE(dependent->objectName().toStdString());
        EXPECT_TRUE(dependent->trigger()->watchedParams().contains(activated));
        EXPECT_TRUE(dependent->trigger()->watchedParams().contains(transform));
        EXPECT_TRUE(dependent->isPartWatched()) << "its watches were refreshed";
    }

    auto *table = static_cast<BeamRecordTable *>(params->beamRecords());
    // Table and count are brought up to date first, the count by a read whose result is not used.
    // If either were still dirty, the checks after the write could not tell what made it so.
    table->updateIfNeeded();
    params->beamQty()->value();
    ASSERT_FALSE(table->isDirty());
    ASSERT_FALSE(params->beamQty()->isDirty());
    // One write has to reach both: the table and the count become dirty at once, without a read or
    // a commit.
    params->secondaryBaseMember()->setValue(2);
    EXPECT_TRUE(table->isDirty());
    EXPECT_TRUE(params->beamQty()->isDirty());
}

TEST_F(ScanTypeOmegaTest, aTripThroughXmlKeepsEveryMember)
{
    ParamLocker locker;
    // Both values differ from what a new scan holds, 2 against the sub-group's starting 0, so the
    // copy cannot match by chance.
    params->secondaryBaseMember()->setValue(3);
    params->omegaSubgroup()->leadValue()->setValueFromVariant(2);
    const hmi::param::XmlSnapshot written(scan.get());
    std::unique_ptr<ScanTypeOmega> copy(
        dynamic_cast<ScanTypeOmega *>(config->scans()->append(ScanTypeOmega::typeName())));
    ASSERT_NE(copy, nullptr);
    // Kept so that the copy can have its own name back after it has borrowed the original's for
    // the comparison.
    const QString name = copy->objectName();
    written.restoreInto(copy.get());
    EXPECT_EQ(copy->scanParameters()->secondaryBaseMember()->value(), 3);
    EXPECT_EQ(copy->scanParameters()->omegaSubgroup()->leadValue()->integerValue(), 2);
    // The snapshot was written under the original's name, so the copy must carry it too for the
    // two texts to be equal.
    copy->setObjectName(scan->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    copy->setObjectName(name);
}

} // namespace
