// A scan's structure builds its members under the scan element in their
// order with their first values, carries them through XML unchanged, and
// deletes them in its fixed order.

#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/grandparentwatcher.h"

#include "../scanfixture.h"

#include <QDomDocument>
#include <QVariant>

#include <memory>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// The creation order of the structure's members, and so of the element's children. Two tests
// depend on it: one compares members() with it row by row, the deletion test walks it backwards to
// find the order of the members that kDeletedFirst leaves out. Both also compare its size, so a
// member added to the structure needs its row here, at the position where it is created.
const char *const kMemberOrder[] = {"scanListWatch",
                                    "scanKind",
                                    "intSettingA",
                                    "intSettingB",
                                    "computedIntA",
                                    "separateRxProbe",
                                    "probeNameTx",
                                    "probeNameRx",
                                    "computedFlagA",
                                    "kindVariantFlag",
                                    "sequenceImportedFlag",
                                    "userType",
                                    "acquisitionFreqSelect",
                                    "samplingRate",
                                    "waveMode",
                                    "soundVelocity",
                                    "choiceSettingB",
                                    "choiceSettingC",
                                    "choiceSettingE",
                                    "filtersSelections",
                                    "gainRef",
                                    "gain",
                                    "computedValueD",
                                    "valueSettingA",
                                    "computedTextA",
                                    "storedValueA",
                                    "choiceSettingD",
                                    "intSettingC",
                                    "flagSettingB",
                                    "valueSettingB",
                                    "flagSettingC",
                                    "valueSettingC",
                                    "flagSettingD",
                                    "commandNodeA",
                                    "loadESBTFile",
                                    "sequenceBlob",
                                    "esbtFilename",
                                    "iftActive",
                                    "startPath",
                                    "autoFitAScan",
                                    "fmcPropagationModes",
                                    "manualSampleCount",
                                    "areDelaysImported",
                                    "sequenceNumber",
                                    "sequence",
                                    "importSequence",
                                    "clearSequence",
                                    "firstActiveElementTx",
                                    "lastActiveElementTx",
                                    "firstActiveElementRx",
                                    "lastActiveElementRx",
                                    "usableElementCountTx",
                                    "usableElementCountRx",
                                    "activatedElements",
                                    "rangePath",
                                    "stopPath",
                                    "computedValueF",
                                    "storedValueB",
                                    "storedValueC",
                                    "computedChoiceA",
                                    "dependentCount",
                                    "autoSubSamplingFactor",
                                    "subSamplingSelector",
                                    "effectiveSubSamplingFactor",
                                    "computedFlagB",
                                    "roundTripStop",
                                    "roundTripRange",
                                    "valueLeafA",
                                    "amplitudesPerBeamPulser",
                                    "computedIntH",
                                    "computedIntI",
                                    "samplesPerMm",
                                    "beamRecords",
                                    "lawRecordTable",
                                    "beamQty",
                                    "dataBlockSize",
                                    "beamGeometryTable",
                                    "nearestDepth",
                                    "farthestDepth",
                                    "pathPolylinesRx",
                                    "pathPolylinesTx",
                                    "storedValueD",
                                    "storedValueE",
                                    "computedValueR",
                                    "prfLimit",
                                    "prfControl",
                                    "manualPrf",
                                    "prf",
                                    "repetitionPeriod",
                                    "subgroupA",
                                    "tcgGroup",
                                    "processingNodeA",
                                    "processingNodeB",
                                    "dacParams",
                                    "processingNodeC",
                                    "processingNodeD",
                                    "dgsParams",
                                    "processingNodeE",
                                    "computedFlagC",
                                    "convertDacToTcg",
                                    "convertTcgToDac",
                                    "computedNodeC",
                                    "valueSettingD",
                                    "iftGateStart",
                                    "iftGateRange",
                                    "iftGateThreshold",
                                    "skipPositions",
                                    "recordEndTime",
                                    "recordCountTime",
                                    "recordQuadrilaterals",
                                    "recordSamplePoints"};

// The members that go first when the element is deleted, in exactly this order. It cannot be
// derived by reversing kMemberOrder: convertDacToTcg goes before convertTcgToDac, and
// pathPolylinesRx before pathPolylinesTx, just as they were created, while amplitudesPerBeamPulser
// is created after most of these and still goes last. A changed deletion order has to be entered
// here by hand.
const char *const kDeletedFirst[] = {"computedNodeC",
                                     "convertDacToTcg",
                                     "convertTcgToDac",
                                     "processingNodeE",
                                     "dgsParams",
                                     "processingNodeD",
                                     "processingNodeC",
                                     "dacParams",
                                     "processingNodeB",
                                     "processingNodeA",
                                     "tcgGroup",
                                     "subgroupA",
                                     "prf",
                                     "manualPrf",
                                     "prfControl",
                                     "prfLimit",
                                     "computedValueR",
                                     "sequence",
                                     "pathPolylinesRx",
                                     "pathPolylinesTx",
                                     "beamGeometryTable",
                                     "beamRecords",
                                     "lawRecordTable",
                                     "autoSubSamplingFactor",
                                     "rangePath",
                                     "lastActiveElementRx",
                                     "firstActiveElementRx",
                                     "lastActiveElementTx",
                                     "firstActiveElementTx",
                                     "manualSampleCount",
                                     "valueSettingC",
                                     "flagSettingC",
                                     "valueSettingB",
                                     "intSettingC",
                                     "choiceSettingD",
                                     "gainRef",
                                     "filtersSelections",
                                     "choiceSettingE",
                                     "waveMode",
                                     "samplingRate",
                                     "acquisitionFreqSelect",
                                     "computedFlagA",
                                     "probeNameRx",
                                     "probeNameTx",
                                     "computedIntA",
                                     "separateRxProbe",
                                     "intSettingB",
                                     "intSettingA",
                                     "amplitudesPerBeamPulser"};

// A scan element of the extended configuration's flag, kind 0.
class ExtendedTestScan : public ScanKindNode
{
public:
    // The true passed on is what makes the structure an extended one, with probe tag 8 and eight
    // activated elements. The base is complete when m_parameters is built, so the members can
    // already be hung under this element.
    ExtendedTestScan(Param *parent, const QString &name)
        : ScanKindNode(parent, name)
        , m_parameters(this, true)
    {
    }
    // A constant, so it gives a valid answer even while m_parameters is still being built.
    int scanKind() const override { return 0; }
    ScanConfig *scanParameters() override { return &m_parameters; }

private:
    // Held by value, so C++ destroys it before the ScanKindNode base: the structure can still
    // reach its element while it takes its members down.
    ScanConfig m_parameters;
};

// The helpers look a member up by its name under the scan element and use the result unchecked, so
// a misspelt name crashes the test instead of failing it. Each takes the lock itself, and some
// tests call them with a ParamLocker already in place, which relies on the same thread being able
// to lock again.
class ScanConfigTest : public ScanFixture
{
protected:
    static QVariant valueOf(ScanConfig *scan, const char *member)
    {
        ParamLocker locker;
        // Goes through the element because the members are its direct children; the structure
        // itself is no node of the tree.
        return scan->element()->child(QString::fromLatin1(member))->variantValue();
    }
    // Choices, flags and counts alike.
    static int numberOf(ScanConfig *scan, const char *member)
    {
        ParamLocker locker;
        // The cast is unchecked, so the name must be that of a Leaf. The result is an int: for a
        // member with decimals, such as startPath, a difference in the fraction alone can go
        // unnoticed.
        return static_cast<Leaf *>(scan->element()->child(QString::fromLatin1(member)))->integerValue();
    }
};

TEST_F(ScanConfigTest, theMembersAreTheElementsChildrenInTheirOrder)
{
    BeamScan *element = appendScan<BeamScan>();
    ASSERT_TRUE(element);
    ParamLocker locker;
    const QList<Param *> &members = element->scanParameters()->members();
    // Stops the test on a different count, since the loop indexes kMemberOrder by the positions of
    // members() and would run past its end if the structure had more.
    ASSERT_EQ(members.size(), int(std::size(kMemberOrder)));
    for (int i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members.at(i)->objectName(), QLatin1String(kMemberOrder[i])) << "row " << i + 1;
        // The parent is the scan element and not the structure, which is why the other tests can
        // find each member with element()->child().
        EXPECT_EQ(members.at(i)->parentParam(), element);
    }
}

TEST_F(ScanConfigTest, aNewScanStartsWithTheFirstValuesOfItsMembers)
{
    // One row is one member with the number expected in a plain scan and in an FMC scan. Rows with
    // equal numbers show that the scan type leaves the member alone; activatedElements, with 1
    // against 8, and subSamplingSelector, with 8 against 0, show where it does not.
    struct Case
    {
        const char *member;
        QVariant plain;
        QVariant fmc;
    };
    // Over the structure's first values, the FMC scan type then sets the
    // acquisition mode's option and the start to 0.
    const Case cases[] = {
        {"choiceSettingC", 1, 1},
        {"choiceSettingD", 3, 0},
        {"flagSettingB", false, false},
        {"choiceSettingE", 3, 3},
        {"prfControl", 0, 0},
        {"intSettingB", 1, 1},
        {"activatedElements", 1, 8},
        {"subSamplingSelector", 8, 0},
        {"flagSettingD", true, true},
        {"separateRxProbe", false, false},
        {"startPath", scanentries::kStart, 0.0},
    };
    // The kind rules keep a plain scan out of a list with FMC scans.
    ScanConfig *plain = appendScan<SettingsGroupBeta>(addConfiguration(QStringLiteral("plain")))->scanParameters();
    ScanConfig *fmc = appendScan<FmcScan>()->scanParameters();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(numberOf(plain, c.member), c.plain.toInt());
        EXPECT_EQ(numberOf(fmc, c.member), c.fmc.toInt());
    }
    // numberOf() locks for each call by itself; the direct reads from here on need a lock of their
    // own.
    ParamLocker locker;
    // Tag 7 belongs to a structure that is not extended; the extended one is checked for 8 in a
    // test of its own.
    EXPECT_EQ(plain->probeNameTx()->tag(), 7);
    EXPECT_EQ(plain->probeNameRx()->tag(), 7);
    EXPECT_FALSE(plain->isExtended());
}

// Construction counts as a change only where it moves a member away from zero, and then exactly
// once. A second write to one of these members, or a write from one that is not in the list, makes
// the count too high.
TEST_F(ScanConfigTest, aScanBuiltInAnOpenFileMarksItOnceForEveryMemberThatStartsAwayFromZero)
{
    // The members whose construction gives them a first value of their own;
    // a plain scan, as an extended one has more such members.
    const char *const starting[] = {"intSettingB", "subSamplingSelector", "activatedElements",
                                    "startPath",   "rangePath",           "sequenceImportedFlag"};
    // Setting up the fixture may have marked the file already, so counting starts right before the
    // scan is appended.
    file->modifications = 0;
    ScanConfig *scan = appendScan<SettingsGroupBeta>()->scanParameters();
    ASSERT_FALSE(scan->isExtended());
    int awayFromZero = 0;
    // A flag counts like a number here: false converts to 0 and true to 1, so sequenceImportedFlag
    // adds to the sum only if it starts set.
    for (const char *member : starting)
        awayFromZero += valueOf(scan, member).toDouble() != 0.0 ? 1 : 0;
    // Keeps the comparison below from passing with 0 on both sides. For this scan type intSettingB
    // starts at 1, subSamplingSelector at 8 and activatedElements at 1, which gives three, so at
    // least one of the other names has to start away from zero as well.
    EXPECT_GE(awayFromZero, 4);
    EXPECT_EQ(file->modifications, awayFromZero);
}

TEST_F(ScanConfigTest, anExtendedScanTagsItsProbesEightAndActivatesEightElements)
{
    // The element is made with new and not through appendScan(), so the test itself holds the lock
    // from construction to deletion.
    ParamLocker locker;
    auto *element = new ExtendedTestScan(scans, QStringLiteral("extended"));
    ScanConfig *scan = element->scanParameters();
    EXPECT_TRUE(scan->isExtended());
    EXPECT_EQ(scan->probeNameTx()->tag(), 8);
    EXPECT_EQ(scan->probeNameRx()->tag(), 8);
    EXPECT_EQ(numberOf(scan, "activatedElements"), 8);
    // Deleted under the same lock that created it, so the list no longer has the element when the
    // lock is released. The checks above are all EXPECT, which do not leave the test when they
    // fail, so this line is reached in any case.
    delete element;
}

// Computed members start out dirty and get their value when somebody asks for it. The checks of
// isDirty() therefore have to stand before the first value() or index(), because that very read
// clears the mark.
TEST_F(ScanConfigTest, theFirstReadOfAComputedMemberComputesIt)
{
    ScanConfig *scan = appendScan<TfmScan>()->scanParameters();
    ParamLocker locker;
    // child() returns the general type, and index() exists only on the watcher, hence the
    // unchecked cast.
    auto *index =
        static_cast<hmi::param::GrandparentWatcher *>(scan->element()->child(QStringLiteral("scanListWatch")));
    ASSERT_TRUE(scan->userType()->isDirty());
    ASSERT_TRUE(index->isDirty());
    EXPECT_EQ(scan->userType()->value(), TfmScanUserType) << "the TFM kind";
    EXPECT_EQ(index->index(), 0) << "the first scan of the list";
    EXPECT_FALSE(scan->userType()->isDirty());
    EXPECT_FALSE(index->isDirty());
    // The test has not read scanKind itself, so a clean mark here can only come from a read during
    // construction.
    EXPECT_FALSE(scan->scanKind()->isDirty()) << "the structure read it as it built the sub-sampling choice";
}

// The edits cover a flag, a text, a number and a choice. Comparing the whole XML text of both
// scans then also covers the members that are not looked at one by one afterwards.
TEST_F(ScanConfigTest, aScanIsWrittenToXmlAndReadBackUnchanged)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    {
        // The edits get a lock of their own, which is released before the snapshot is taken.
        ParamLocker locker;
        // Set before the receiving probe is named, because only with a separate receiver does the
        // receiving side keep a value of its own.
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
        scan->startPath()->setValue(2.5);
        scan->sequenceImportedFlag()->setValue(true);
        static_cast<Leaf *>(scan->element()->child(QStringLiteral("gain")))->setValueText(QStringLiteral("31"));
        // The value is passed as an unsigned number, the position of the choice, and not as the
        // text that goes into the XML.
        static_cast<Leaf *>(scan->element()->child(QStringLiteral("waveMode")))->setValueFromVariant(1u);
    }
    ParamLocker locker;
    const XmlSnapshot written(scan->element());
    BeamScan *copy = appendScan<BeamScan>();
    written.restoreInto(copy);
    // Both scans are in the same list, so the copy was given another name when it was appended.
    // Without the same name the two texts would differ although every member is equal.
    copy->setObjectName(scan->element()->objectName());
    EXPECT_EQ(XmlSnapshot(copy).toString(), written.toString());
    ScanConfig *read = copy->scanParameters();
    EXPECT_TRUE(read->separateRxProbe()->value());
    // The transmitting probe was not edited, so this shows that naming the receiver B left it at
    // A.
    EXPECT_EQ(read->probeNameTx()->value(), QStringLiteral("A"));
    EXPECT_EQ(read->probeNameRx()->value(), QStringLiteral("B"));
    EXPECT_EQ(read->startPath()->value(), 2.5);
    EXPECT_EQ(valueOf(read, "gain").toDouble(), 31.0);
    EXPECT_EQ(numberOf(read, "waveMode"), 1);
    // Nobody set this member; it follows from the restored separateRxProbe and the kind, so the
    // right value shows that it is computed from what was read.
    EXPECT_EQ(read->userType()->value(), SeparateReceiverBeamScanUserType) << "kind 0 with a separate receiver";
}

// Three steps on the same members: defaults in a new scan, edited values through XML into a second
// scan, then the same XML without these elements into a third, which must end up with the defaults
// again.
TEST_F(ScanConfigTest, theInterfaceGateSettingsKeepTheirValuesThroughXmlAndFallBackToTheirDefaults)
{
    struct Case
    {
        const char *member;
        double initial;
        double edited;
    };
    const Case cases[] = {
        {"iftGateStart", ScanConfig::iftGateStartDefault, 1.25},
        {"iftGateRange", ScanConfig::iftGateRangeDefault, 7.5},
        {"iftGateThreshold", ScanConfig::iftGateThresholdDefault, 45.5},
    };
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(scan->iftGateStart()->value(), ScanConfig::iftGateStartDefault);
    EXPECT_DOUBLE_EQ(scan->iftGateRange()->value(), ScanConfig::iftGateRangeDefault);
    EXPECT_DOUBLE_EQ(scan->iftGateThreshold()->value(), ScanConfig::iftGateThresholdDefault);
    // Building the scan marks the file too, so the count starts again before the edits.
    file->modifications = 0;
    for (const Case &c : cases)
        static_cast<Leaf *>(scan->element()->child(QLatin1String(c.member)))->setValueFromVariant(c.edited);
    // Three edits give exactly 3; an edit that marked the file twice or set off another stored
    // change would show here.
    EXPECT_EQ(file->modifications, int(std::size(cases))) << "each edit marks the file";

    const XmlSnapshot written(scan->element());
    BeamScan *copy = appendScan<BeamScan>();
    written.restoreInto(copy);
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(valueOf(copy->scanParameters(), c.member).toDouble(), c.edited) << c.member;

    // A scan written before the interface gate had these settings.
    QDomDocument older;
    // Parses the written bytes into a document of its own, so the elements can be taken out
    // without altering the first snapshot.
    ASSERT_TRUE(older.setContent(written.bytes()));
    for (const Case &c : cases) {
        const QDomNodeList found = older.elementsByTagName(QLatin1String(c.member));
        // With exactly one element of the name, removing the first leaves none. If a member were
        // written twice, the second would be read and the fallback would not be tested.
        ASSERT_EQ(found.size(), 1) << c.member;
        found.at(0).parentNode().removeChild(found.at(0));
    }
    XmlSnapshot olderSnapshot;
    olderSnapshot.setContent(older.toByteArray());
    // A new scan and not the copy from above, which holds the edited values and would keep them
    // where the XML says nothing.
    BeamScan *fromOlder = appendScan<BeamScan>();
    olderSnapshot.restoreInto(fromOlder);
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(valueOf(fromOlder->scanParameters(), c.member).toDouble(), c.initial) << c.member;
    // startPath is still in the shortened XML, so an equal value shows that the missing elements
    // did not stop the rest from being read.
    EXPECT_DOUBLE_EQ(fromOlder->scanParameters()->startPath()->value(), scan->startPath()->value());
}

TEST_F(ScanConfigTest, followingTheInterfaceHoldsTheStartAtZeroAndEditsMarkTheFile)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    // Moves the start away from zero first, so that switching iftActive on has something to change
    // and to count.
    scan->startPath()->setValue(2.5);
    file->modifications = 0;
    EXPECT_TRUE(scan->iftActive()->setValue(true));
    // Read under the lock of the edit, so the start has to be changed by setValue() itself and not
    // by some later step when the lock is released.
    EXPECT_EQ(scan->startPath()->value(), 0.0) << "in the same transaction";
    EXPECT_EQ(file->modifications, 2) << "the flag and the start";
    EXPECT_TRUE(scan->iftActive()->setValue(false));
    // Switching the flag off does not bring the 2.5 back: the earlier start is not remembered.
    EXPECT_EQ(scan->startPath()->value(), 0.0);
    // The flag is false already, so setValue() reports no change and the file is not marked.
    EXPECT_FALSE(scan->sequenceImportedFlag()->setValue(false));
    // 2 from switching on, plus 1 for switching off. The start stays at 0 and adds nothing, nor
    // does the write without a change.
    EXPECT_EQ(file->modifications, 3);
}

// The expected sequence has three parts: the members of kDeletedFirst, then the rest in reverse
// creation order, and importSequence at the very end.
TEST_F(ScanConfigTest, deletingTheElementDeletesTheMembersInTheirFixedOrder)
{
    BeamScan *element = appendScan<BeamScan>();
    // Declared outside the block because the lambdas refer to it. It is checked only after the
    // lock is released, so it makes no difference whether the members go in remove() or at the
    // release.
    QStringList destroyed;
    {
        ParamLocker locker;
        for (Param *member : element->scanParameters()->members()) {
            const QString name = member->objectName();
            // The name is copied into the lambda beforehand: destroyed() is sent by the QObject
            // destructor, when the Param part of the member is already gone.
            QObject::connect(member, &QObject::destroyed, [&destroyed, name] { destroyed.append(name); });
        }
        scans->remove(element);
    }
    // As many deletions as members, which also makes the indexing with at() below valid.
    ASSERT_EQ(destroyed.size(), int(std::size(kMemberOrder)));
    for (int i = 0; i < int(std::size(kDeletedFirst)); ++i)
        EXPECT_EQ(destroyed.at(i), QLatin1String(kDeletedFirst[i])) << "deletion " << i + 1;
    // The names of the middle part, collected from the last created to the first.
    // recordSamplePoints is the last row and not in kDeletedFirst, so it is expected right after
    // amplitudesPerBeamPulser.
    QStringList inline_;
    for (int row = int(std::size(kMemberOrder)) - 1; row >= 0; --row) {
        const QString name = QLatin1String(kMemberOrder[row]);
        if (!destroyed.mid(0, int(std::size(kDeletedFirst))).contains(name) && name != QLatin1String("importSequence"))
            inline_.append(name);
    }
    EXPECT_EQ(destroyed.mid(int(std::size(kDeletedFirst)), inline_.size()), inline_);
    EXPECT_EQ(destroyed.count(QStringLiteral("importSequence")), 1);
    // The count before it rules out that the structure deletes it first and it then turns up a
    // second time.
    EXPECT_EQ(destroyed.last(), QStringLiteral("importSequence")) << "its element deletes it";
}

} // namespace
