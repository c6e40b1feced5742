// The active-element ranges of a scan are bounded by its probes, its kind
// and the instrument's element limits, and follow the probes.

#include "config/registeredtypes.h"
#include "config/scan/lastelementparam.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/valueleaf.h"

#include "common/loggederrors.h"

#include "../scanfixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using LimitLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

// Adds the instrument's two element limits to the scan fixture and gives the tests short ways to
// resize a probe and to read a scan's members by name.
class ElementRangesTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        ParamLocker locker;
        // The limits sit in a section beside the probe list, inside the same configuration as the
        // scans that they bound. They start at 32 and 128, and tests that set nothing else count
        // on the 32.
        auto *inspection = new Param(probes->parentParam(), QStringLiteral("inspection"));
        limitA = new LimitLeaf(inspection, QStringLiteral("maxActiveElements"), 32);
        limitB = new LimitLeaf(inspection, QStringLiteral("maxActiveElementsKindOneSix"), 128);
    }

    // The probe's elements along its array, in one row.
    static void setElements(Param *probe, unsigned along)
    {
        ParamLocker locker;
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(along);
    }
    static Leaf *member(ScanConfig *scan, const char *name)
    {
        ParamLocker locker;
        return static_cast<Leaf *>(scan->element()->child(QString::fromLatin1(name)));
    }
    // Takes its own lock and can be called with or without one held. Read after a lock scope has
    // ended, it shows the values as they stand once the transaction was accepted or refused.
    static int number(ScanConfig *scan, const char *name)
    {
        ParamLocker locker;
        return member(scan, name)->integerValue();
    }
    // Gives null when the member is missing or is of another class, so a wrong name shows up at
    // the first use of the result.
    static LastElementParam *last(ScanConfig *scan, const char *name)
    {
        return dynamic_cast<LastElementParam *>(member(scan, name));
    }
    static int maximumOf(ScanConfig *scan, const char *name)
    {
        ParamLocker locker;
        return last(scan, name)->maximum();
    }

    // Plain pointers to nodes created under the inspection section. The fixture does not delete
    // them itself.
    LimitLeaf *limitA = nullptr;
    LimitLeaf *limitB = nullptr;
};

TEST_F(ElementRangesTest, aNewScanEndsAtTheProbeOrTheLimit)
{
    struct Case
    {
        unsigned elements;
        int limit;
        int last;
    };
    // The last index is the smaller of the two numbers less one: 64 elements with limit 32 end at
    // 31, and 16 with limit 32 at 15. A limit of 0 would give -1 and is held at 0.
    const Case cases[] = {{64, 32, 31}, {64, 0, 0}, {16, 32, 15}, {32, 32, 31}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.elements << " elements, limit " << c.limit);
        setElements(probeA, c.elements);
        {
            ParamLocker locker;
            limitA->setValue(c.limit);
        }
        // A new scan for every row, because the subject is the end that a scan receives when it is
        // created. Scans of earlier rows remain in the list.
        ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
        EXPECT_EQ(number(scan, "lastActiveElementTx"), c.last);
        EXPECT_EQ(number(scan, "firstActiveElementTx"), 0);
    }
}

TEST_F(ElementRangesTest, theUsableCountsAndTheLastElementsMaximumFollowTheKind)
{
    setElements(probeA, 64);
    setElements(probeB, 64);
    ScanConfig *beam = appendScan<BeamScan>()->scanParameters();
    {
        // The receiver's own range is not at stake here.
        ParamLocker locker;
        beam->separateRxProbe()->setValue(true);
        beam->probeNameRx()->setValue(QStringLiteral("B"));
    }
    // A single-element scan is never acquired beside a phased-array one; its
    // counts do not depend on the limits.
    ScanList *singleScans = addConfiguration(QStringLiteral("single"));
    setElements(singleScans->parentParam()->child(QStringLiteral("probes"))->child(QStringLiteral("A")), 64);
    ScanConfig *single = appendScan<SettingsGroupBeta>(singleScans)->scanParameters();
    ScanConfig *tfm = appendScan<TfmScan>()->scanParameters();
    {
        // Lowered to 16 so that it lies below the 64 elements of the probe. Each kind then gives a
        // different count: 16 for the limit, 1 for the single element and 64 for the whole probe.
        ParamLocker locker;
        limitA->setValue(16);
    }
    EXPECT_EQ(number(beam, "usableElementCountTx"), 16) << "kind 0: the limit";
    EXPECT_EQ(number(single, "usableElementCountTx"), 1) << "kind 2: one element";
    EXPECT_EQ(number(single, "usableElementCountRx"), 1);
    EXPECT_EQ(number(tfm, "usableElementCountTx"), 64) << "kind 4: the whole probe";
    EXPECT_EQ(maximumOf(single, "lastActiveElementTx"), 0);
    // From first element 0 the reach is 0 + 2 * 16 - 1 = 31. This kind gets twice the limit even
    // though its usable count is the whole probe.
    EXPECT_EQ(maximumOf(tfm, "lastActiveElementTx"), 31) << "twice the limit from the first element";
    {
        ParamLocker locker;
        limitA->setValue(32);
        member(beam, "firstActiveElementTx")->setValueFromVariant(10);
    }
    EXPECT_EQ(number(beam, "usableElementCountTx"), 32);
    // 10 + 32 - 1 = 41, still inside the 64 elements. The maximum is counted from the first active
    // element, so moving that element moves the maximum too.
    EXPECT_EQ(maximumOf(beam, "lastActiveElementTx"), 41) << "first element 10 plus the limit";
    {
        ParamLocker locker;
        member(beam, "firstActiveElementTx")->setValueFromVariant(40);
        last(beam, "lastActiveElementTx")->setValue(63);
    }
    EXPECT_EQ(number(beam, "firstActiveElementTx"), 40);
    // The limit alone would allow 40 + 32 - 1 = 71, but the probe ends at 63, and the smaller
    // value applies.
    EXPECT_EQ(maximumOf(beam, "lastActiveElementTx"), 63) << "the probe's last element";
}

TEST_F(ElementRangesTest, theActivatedElementsAreBoundedByTheSmallerSideOfKindsOneAndSix)
{
    setElements(probeA, 40);
    setElements(probeB, 24);
    {
        ParamLocker locker;
        // Raised above both probes, so that only the probe sizes of 40 and 24 decide the maxima in
        // the table below.
        limitA->setValue(64);
    }
    struct Case
    {
        ScanConfig *scan;
        int maximum;
    };
    ScanConfig *kindZero = appendScan<BeamScan>()->scanParameters();
    ScanConfig *kindOne = appendScan<SecondaryTfmScan>()->scanParameters();
    for (ScanConfig *scan : {kindZero, kindOne}) {
        ParamLocker locker;
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
    }
    // Kind 0 takes the transmitter's 40 and ignores the smaller receiver. Kind 1 takes the smaller
    // of 40 and 24.
    const Case cases[] = {{kindZero, 40}, {kindOne, 24}};
    for (const Case &c : cases) {
        ParamLocker locker;
        EXPECT_EQ(number(c.scan, "usableElementCountTx"), 40);
        EXPECT_EQ(number(c.scan, "usableElementCountRx"), 24);
        auto *activated = dynamic_cast<hmi::param::TypedLeaf<int, LimitLeaf> *>(member(c.scan, "activatedElements"));
        ASSERT_TRUE(activated);
        EXPECT_EQ(activated->maximum(), c.maximum) << c.scan->element()->objectName().toStdString();
    }
    {
        ParamLocker locker;
        // Now below both probes: for kind 1 the result is the smallest of 40, 24 and 8.
        limitA->setValue(8);
    }
    ParamLocker locker;
    auto *activated = dynamic_cast<hmi::param::TypedLeaf<int, LimitLeaf> *>(member(kindOne, "activatedElements"));
    EXPECT_EQ(activated->maximum(), 8) << "never above limit A";
}

TEST_F(ElementRangesTest, theActivatedElementsFollowTheirMaximumButOnlyComeDownForKindsOneAndSix)
{
    setElements(probeA, 16);
    ScanConfig *kindZero = appendScan<BeamScan>()->scanParameters();
    ScanConfig *kindOne = appendScan<SecondaryTfmScan>()->scanParameters();
    // The maximum rises from 16 to 24. Kind 0 moves along with it, whereas kind 1 keeps the 8 it
    // started with, since a higher maximum is no reason for it to change.
    setElements(probeA, 24);
    EXPECT_EQ(number(kindZero, "activatedElements"), 24) << "kind 0 follows its maximum up";
    EXPECT_EQ(number(kindOne, "activatedElements"), 8) << "kind 1 stays below its maximum";
    {
        ParamLocker locker;
        limitA->setValue(16);
    }
    EXPECT_EQ(number(kindZero, "activatedElements"), 16) << "and follows limit A down";
    {
        ParamLocker locker;
        // 12 lies below the current maximum of 16, so it is accepted. It is also above the 8
        // elements set next, which forces the value down.
        member(kindOne, "activatedElements")->setValueFromVariant(12);
    }
    setElements(probeA, 8);
    EXPECT_EQ(number(kindOne, "activatedElements"), 8) << "kind 1 comes down to a lower maximum";
    // With 64 elements kind 1 stays at 8 and does not return to the earlier 12. Kind 0 goes up
    // again, but only to 16, where limit A stops it.
    setElements(probeA, 64);
    EXPECT_EQ(number(kindOne, "activatedElements"), 8);
    EXPECT_EQ(number(kindZero, "activatedElements"), 16);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ElementRangesTest, theActivatedElementsDefaultToOneForSingleElementKinds)
{
    ScanConfig *multi = appendScan<BeamScan>()->scanParameters();
    ScanConfig *single = appendScan<SettingsGroupBeta>(addConfiguration(QStringLiteral("single")))->scanParameters();
    ParamLocker locker;
    const auto activated = [](ScanConfig *scan) {
        return dynamic_cast<hmi::param::TypedLeaf<int, LimitLeaf> *>(member(scan, "activatedElements"));
    };
    // Checked before use because the cast gives null for a member of another type.
    ASSERT_TRUE(activated(multi) && activated(single));
    EXPECT_EQ(activated(multi)->defaultValue(), 8);
    EXPECT_EQ(activated(single)->defaultValue(), 1);
}

TEST_F(ElementRangesTest, theLastElementFollowsTheProbeWhileItFollowsItsMaximum)
{
    setElements(probeA, 64);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ASSERT_EQ(number(scan, "lastActiveElementTx"), 31);
    // Nobody has chosen an end so far, so it still follows its maximum: down to 7 for 8 elements
    // and back to 31 when the limit of 32 binds again.
    setElements(probeA, 8);
    EXPECT_EQ(number(scan, "lastActiveElementTx"), 7) << "the probe shrank";
    setElements(probeA, 64);
    EXPECT_EQ(number(scan, "lastActiveElementTx"), 31) << "and grew again";

    {
        ParamLocker locker;
        // Choosing 20, which is below the maximum, ends the following. From here on the end moves
        // only when it no longer fits the probe.
        EXPECT_TRUE(last(scan, "lastActiveElementTx")->setValue(20));
        EXPECT_FALSE(last(scan, "lastActiveElementTx")->followsMaximum());
    }
    setElements(probeA, 48);
    EXPECT_EQ(number(scan, "lastActiveElementTx"), 20) << "a chosen end inside the probe stays";
    // 12 elements have the indices 0 to 11, so the chosen 20 is pulled in to 11.
    setElements(probeA, 12);
    EXPECT_EQ(number(scan, "lastActiveElementTx"), 11) << "but never runs past the probe";
}

TEST_F(ElementRangesTest, aRangeThatWouldRunPastTheProbeIsRefused)
{
    setElements(probeA, 16);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    {
        ParamLocker locker;
        // 16 elements have the indices 0 to 15, so 16 is one too far. The refusal comes when the
        // lock is released, which is why the value is read after the block, and it puts back the
        // old end without logging an error.
        last(scan, "lastActiveElementTx")->setValue(16);
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    EXPECT_EQ(number(scan, "lastActiveElementTx"), 15) << "the transaction was rejected";
}

TEST_F(ElementRangesTest, theReceiverCopiesTheTransmitterWithoutASeparateProbe)
{
    setElements(probeA, 64);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    {
        ParamLocker locker;
        last(scan, "lastActiveElementTx")->setValue(20);
    }
    EXPECT_EQ(number(scan, "lastActiveElementRx"), 20);
    {
        ParamLocker locker;
        // The receiver's end is set while the scan has no separate receiving probe. The flag
        // changed in the same transaction is one that the receiver's range watches, so the copy
        // runs again and replaces the 5 with the transmitter's 20.
        last(scan, "lastActiveElementRx")->setValue(5);
        scan->sequenceImportedFlag()->setValue(true);
    }
    EXPECT_EQ(number(scan, "lastActiveElementRx"), 20) << "a watched change copies the transmitter again";
}

} // namespace

TEST_F(ElementRangesTest, aManualCountMakesBothSidesFollowTheProbesElementsAlongItsArray)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    {
        // A probe of 12 elements along its array in 2 rows.
        ParamLocker locker;
        // The probe receives its dimensions before the scan refers to it, all in one transaction,
        // so the scan goes straight to the finished probe.
        Param *rows = probes->createElement(QStringLiteral("M"), ProbeVariantBeta::typeName());
        static_cast<Leaf *>(rows->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(12u);
        static_cast<Leaf *>(rows->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(2u);
        scan->probeNameTx()->setValue(QStringLiteral("M"));
    }
    // 12 * 2 = 24 elements, which is under the limit of 32, so the whole probe is usable and the
    // last index is 23.
    EXPECT_EQ(number(scan, "usableElementCountTx"), 24);
    EXPECT_EQ(maximumOf(scan, "lastActiveElementTx"), 23);
    {
        ParamLocker locker;
        // The count of 5 acts as a switch here: the usable number becomes the 12 elements along
        // the array, not 5. Setting it back to 0 below restores the 24.
        member(scan, "manualSampleCount")->setValueFromVariant(5);
    }
    EXPECT_EQ(number(scan, "usableElementCountTx"), 12);
    EXPECT_EQ(number(scan, "usableElementCountRx"), 12);
    EXPECT_EQ(maximumOf(scan, "lastActiveElementTx"), 12);
    EXPECT_EQ(maximumOf(scan, "lastActiveElementRx"), 12);
    {
        ParamLocker locker;
        member(scan, "manualSampleCount")->setValueFromVariant(0);
    }
    EXPECT_EQ(number(scan, "usableElementCountTx"), 24);
    EXPECT_EQ(maximumOf(scan, "lastActiveElementTx"), 23);
}

TEST_F(ElementRangesTest, aManualCountBeyondTheInstrumentsLimitIsRefusedNamingTheLimit)
{
    setElements(probeA, 48);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    {
        ParamLocker locker;
        // A manual count makes the usable number the 48 elements along the array, and this exceeds
        // the limit of 32. Without it the number would be cut to 32 and no conflict would arise.
        member(scan, "manualSampleCount")->setValueFromVariant(5);
        QString message;
        // Asked while the lock is held, because the invalid state exists only until the
        // transaction ends. After the release the count is back at 0 and there is no message left
        // to read.
        EXPECT_FALSE(member(scan, "usableElementCountTx")->isValid(&message));
        EXPECT_TRUE(message.contains(QLatin1String("32"))) << message.toStdString();
    }
    EXPECT_EQ(number(scan, "manualSampleCount"), 0) << "the transaction is refused";
    EXPECT_EQ(number(scan, "usableElementCountTx"), 32);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}
