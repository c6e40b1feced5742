// The secondary TFM scan: its structure's members after the extended ones,
// the switches offered to user type 3, the setting that needs two elements
// fired at once, the copy of the focal distance and the scan record.
#include "config/extendedscan/focalisationleaves.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanrecord.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/secondarytfmflag.h"
#include "config/scantypes/secondarytfmfocalcopy.h"
#include "config/scantypes/secondarytfmscanparams.h"
#include "config/scantypes/secondarytfmvalueleaf.h"
#include "config/tfm/tfmconfig.h"

#include "param/catalogue/scansubgroupalpha.h"
#include "param/core/trigger.h"
#include "param/values/valueleaf.h"

#include "../scanfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Each test starts from a newly appended secondary TFM scan, changes some of its parameters and
// checks how the dependent ones respond. SetUp keeps the scan and its parameter structure in two
// pointers that the tests share. Where a reaction is due only once a change is complete, the
// change and the check stand in separate blocks, each with its own ParamLocker. The tests of the
// focal copy and of the imported focal laws read the result while the lock of the change is still
// held.
class SecondaryTfmScanTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        scan = appendScan<SecondaryTfmScan>();
        params = scan->scanParameters();
    }

    // Succeeds also when the count already has the wanted value, in which case the setter may
    // report that nothing was changed. The lock ends with the helper, so callers see the effects
    // under their next lock. A failed assertion leaves only this helper, not the test that called
    // it.
    void setElementCount(int count)
    {
        ParamLocker locker;
        ASSERT_TRUE(params->elementCount()->setValueFromVariant(count)
                    || params->elementCount()->integerValue() == count);
        ASSERT_EQ(params->elementCount()->integerValue(), count);
    }

    SecondaryTfmScan *scan = nullptr;
    SecondaryTfmScanParams *params = nullptr;
};

TEST_F(SecondaryTfmScanTest, itsMembersFollowTheExtendedOnesInOrderWithTheirStartValues)
{
    ParamLocker locker;
    EXPECT_EQ(scan->scanKind(), 1);
    EXPECT_TRUE(params->isExtended());
    const QList<Param *> &children = scan->children();
    const char *const order[] = {"focalisation",      "transformSettings", "secondaryFlagA",    "secondaryFlagB",
                                 "focalDistanceCopy", "secondaryValue",    "secondarySubgroup", "secondaryTfm"};
    // indexOf gives -1 for a member that is not a direct child of the scan, so even a missing
    // first key fails the comparison. A missing later key puts previous back to -1, and the keys
    // after it are then compared among themselves.
    int previous = -1;
    for (const char *key : order) {
        const int at = children.indexOf(scan->findChild(QLatin1String(key)));
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    EXPECT_EQ(params->secondaryBaseMember()->value(), 0);
    EXPECT_FALSE(params->secondaryFlagA()->value());
    EXPECT_FALSE(params->secondaryFlagB()->value());
    EXPECT_EQ(params->secondaryValue()->value(), 0.0);
    EXPECT_NE(dynamic_cast<ScanSubgroupAlpha *>(params->secondarySubgroup()), nullptr);
    EXPECT_EQ(params->secondaryTfm()->parentParam(), scan);
    // The beam count follows the elements fired at once and the transform.
    const auto &inputs = params->beamQty()->trigger()->watchedParams();
    EXPECT_TRUE(inputs.contains(params->elementCount()));
    EXPECT_TRUE(inputs.contains(params->secondaryBaseMember()));
}

TEST_F(SecondaryTfmScanTest, theSettingNeedsTwoElementsAndGoesBackToZeroBelow)
{
    setElementCount(2);
    {
        ParamLocker locker;
        EXPECT_TRUE(params->secondaryValue()->isEnabled());
        // A value other than zero is needed here, or the return to zero at one element would go
        // unnoticed.
        EXPECT_TRUE(params->secondaryValue()->setValue(5.0));
    }
    setElementCount(1);
    {
        ParamLocker locker;
        EXPECT_FALSE(params->secondaryValue()->isEnabled());
        EXPECT_FALSE(params->secondaryValue()->isEditable());
        EXPECT_EQ(params->secondaryValue()->value(), 0.0);
    }
    // Going back to two elements only enables the setting: the 5.0 from before is not remembered.
    setElementCount(2);
    ParamLocker locker;
    EXPECT_TRUE(params->secondaryValue()->isEnabled());
    EXPECT_EQ(params->secondaryValue()->value(), 0.0) << "enabled again, the value stays";
    // Two elements are still fired at once here, so the refusal to edit can come only from the
    // flag.
    params->sequenceImportedFlag()->setValue(true);
    EXPECT_FALSE(params->secondaryValue()->isEditable()) << "not while focal laws are imported";
}

TEST_F(SecondaryTfmScanTest, theSwitchesAreOfferedToUserTypeThreeThatFollowsItsPartAndResetOnChange)
{
    {
        ParamLocker locker;
        EXPECT_NE(params->userType()->value(), SeparateReceiverSecondaryTfmScanUserType);
        EXPECT_FALSE(params->secondaryFlagA()->isEnabled());
        // A separate receiving probe, B, gives the scan the user type the switches depend on. The
        // type is checked under the next lock, once both changes are complete.
        params->separateRxProbe()->setValue(true);
        params->probeNameRx()->setValue(QStringLiteral("B"));
    }
    {
        ParamLocker locker;
        ASSERT_EQ(params->userType()->value(), SeparateReceiverSecondaryTfmScanUserType);
        EXPECT_TRUE(params->secondaryFlagA()->isEnabled());
        EXPECT_TRUE(params->secondaryFlagB()->isEnabled());
        EXPECT_TRUE(params->secondaryFlagA()->setValue(true));
    }
    {
        ParamLocker locker;
        EXPECT_TRUE(params->secondaryFlagA()->value());
        EXPECT_TRUE(params->secondaryFlagB()->setValue(true));
        // Only the second switch is tied to the probes: going from B back to A clears it, while
        // the first keeps its true value.
        params->probeNameRx()->setValue(QStringLiteral("A"));
    }
    {
        ParamLocker locker;
        EXPECT_FALSE(params->secondaryFlagB()->value()) << "a change of a probe resets it";
        EXPECT_TRUE(params->secondaryFlagA()->value());
        // The first switch is still on at this point, so the next block shows that it is both
        // cleared and disabled when the scan stops following its part.
        params->followsPart()->setValue(false);
    }
    ParamLocker locker;
    EXPECT_FALSE(params->secondaryFlagA()->value());
    EXPECT_FALSE(params->secondaryFlagA()->isEnabled());
    EXPECT_FALSE(params->secondaryFlagB()->isEnabled()) << "the second follows the first";
}

TEST_F(SecondaryTfmScanTest, theFocalCopyIsTheScansFocalDistanceComputedAgainAfterAChange)
{
    ParamLocker locker;
    const double first = params->focalDistanceCopy()->value();
    EXPECT_EQ(first, params->focalDistance()->value());
    // The stamp is compared before the copy is read again, so its rise comes from the change of
    // the focal distance and not from that read.
    const quint64 before = params->focalDistanceCopy()->modificationStamp();
    ASSERT_TRUE(params->focalDistance()->setValue(first + 10.0));
    EXPECT_GT(params->focalDistanceCopy()->modificationStamp(), before) << "told of the change";
    EXPECT_EQ(params->focalDistanceCopy()->value(), first + 10.0);
}

TEST_F(SecondaryTfmScanTest, theRecordCarriesTheScaledSettingTheCountAndTheTransform)
{
    // With fewer than two elements the setting would be disabled and held at zero, and the record
    // would have nothing to scale.
    setElementCount(2);
    ScanRecord record;
    {
        ParamLocker locker;
        params->secondaryValue()->setValue(500.0);
        params->secondaryBaseMember()->setValue(3);
    }
    ParamLocker locker;
    // Set against the scan's own state, where the switch is off, so that the false expected below
    // must have been written by fillScanRecord.
    record.secondaryFlagA = true;
    ASSERT_TRUE(params->fillScanRecord(record));
    // The record holds a thousandth of the setting, 500 / 1000 = 0.5, and carries it in both
    // fields.
    EXPECT_DOUBLE_EQ(record.secondaryValueA, 0.5);
    EXPECT_DOUBLE_EQ(record.secondaryValueB, 0.5);
    EXPECT_EQ(record.secondaryElementCount, 2);
    EXPECT_EQ(record.secondaryTransform, 3);
    EXPECT_EQ(record.secondaryFocalDistance, params->focalDistance()->value());
    EXPECT_FALSE(record.secondaryFlagA);
}

} // namespace
