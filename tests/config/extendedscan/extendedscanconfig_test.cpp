// The extended scan structure under a scan element: its members after the
// scan's own in their order with their first values, the focusing rules that
// follow the scan's kind, the tolerance window, the scan record, the probe
// checks, XML carried unchanged, the windows kept out of files, and refused
// edits that leave the committed values.

#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/extendedscanmembers.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/extendedscan/tolerancewindowbound.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probepairrecord.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanrecord.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumvaluename.h"

#include "../scanfixture.h"
#include "common/probewedge.h"
#include "extendedscanelement.h"

#include <QDomDocument>

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// The expected names row by row. They also serve as element names in the XML, so a member that is
// added, renamed or moved in the structure has to be changed here too.
const char *const kExtendedMemberOrder[] = {
    "focalisation",
    "focalDistance",
    "dlaMode",
    "sensitivityPartWatch",
    "sensitivityGateMode",
    "sensitivityTolerance",
    "sensitivityToleranceLow",
    "sensitivityToleranceHigh",
    "sensitivityPeaks",
    "sensitivityCorrection",
    "sensitivityGateMin",
    "sensitivityGateMax",
    "sensitivityGateStart",
    "sensitivityGateRange",
    "sensitivityGateFirstBeam",
    "sensitivityGateBeamCount",
    "sensitivityGateOutline",
    "wedgeDelayPartWatch",
    "wedgeDelayGateMode",
    "wedgeDelayReference",
    "wedgeDelayTolerance",
    "wedgeDelayToleranceLow",
    "wedgeDelayToleranceHigh",
    "wedgeDelaySampleCount",
    "wedgeDelayStart",
    "wedgeDelayRange",
    "wedgeDelayPeaks",
    "wedgeDelayCorrection",
    "wedgeDelayGateMin",
    "wedgeDelayGateMax",
    "wedgeDelayGateStart",
    "wedgeDelayGateRange",
    "wedgeDelayGateFirstBeam",
    "wedgeDelayGateBeamCount",
    "wedgeDelayGateOutline",
    "auxiliaryGateMin",
    "auxiliaryGateMax",
    "auxiliaryGateStart",
    "auxiliaryGateRange",
    "auxiliaryGateFirstBeam",
    "auxiliaryGateBeamCount",
    "auxiliaryGateOutline",
    "extendedMembers",
    "measurementRecords",
};

// Builds extended scans under the scan list of the base fixture, whose probes, file and part the
// tests share.
class ExtendedScanConfigTest : public ScanFixture
{
protected:
    void TearDown() override
    {
        {
            ParamLocker locker;
            // The elements are children of the scan list, so they are destroyed, inside a
            // transaction, before the base fixture removes the list.
            made.clear();
        }
        ScanFixture::TearDown();
    }

    // Opens its own ParamLocker, also when the caller already holds one, as the XML test does for
    // its copy. The pointer returned belongs to the element kept in made and is valid until
    // TearDown.
    ExtendedScanConfig *makeScan(int kind = 0, const QString &name = QStringLiteral("extended"))
    {
        ParamLocker locker;
        made.emplace_back(std::make_unique<ExtendedScanElement>(scans, name, kind));
        return made.back()->extended();
    }

    // Owns the elements. A growing vector moves the unique_ptrs and not the elements, so scans
    // handed out earlier stay where they are.
    std::vector<std::unique_ptr<ExtendedScanElement>> made;
};

TEST_F(ExtendedScanConfigTest, theMembersFollowTheScansOwnInTheirOrder)
{
    ExtendedScanConfig *scan = makeScan();
    ParamLocker locker;
    EXPECT_TRUE(scan->isExtended());
    const QList<Param *> &members = scan->extendedMembers();
    // Stops the test on a wrong count, because the loop below indexes the name table by member.
    ASSERT_EQ(members.size(), int(std::size(kExtendedMemberOrder)));
    const QList<Param *> children = scan->element()->children();
    const int first = children.indexOf(members.first());
    EXPECT_EQ(first, children.indexOf(scan->members().last()) + 1) << "right after the scan's own members";
    for (int i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members.at(i)->objectName(), QLatin1String(kExtendedMemberOrder[i])) << "row " << i + 1;
        // Checking position first + i for each row also shows that no other child has slipped in
        // between the members.
        EXPECT_EQ(children.indexOf(members.at(i)), first + i);
    }
}

TEST_F(ExtendedScanConfigTest, aNewScanStartsWithTheFirstValuesOfItsKind)
{
    struct Case
    {
        int kind;
        int focalisation;
        int sensitivityGateMode;
        // Whether the focalisation leaf watches other nodes at all; for kind 6 its list of watched
        // paths is expected to be empty.
        bool focalisationWatches;
    };
    const Case cases[] = {
        {0, 1, 1, true},
        {1, 2, 1, true},
        {6, 2, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // The scans of earlier rounds stay alive in made, so each gets a name of its own.
        ExtendedScanConfig *scan = makeScan(c.kind, QStringLiteral("kind%1").arg(c.kind));
        ParamLocker locker;
        EXPECT_EQ(int(scan->focalisation()->value()), c.focalisation);
        EXPECT_EQ(int(scan->sensitivityGateMode()->value()), c.sensitivityGateMode);
        EXPECT_EQ(!scan->focalisation()->watchedPaths().isEmpty(), c.focalisationWatches);
        EXPECT_EQ(scan->focalDistance()->value(), FocalDistanceLeaf::initialDistance);
        EXPECT_FALSE(scan->dlaMode()->value());
        EXPECT_EQ(scan->sensitivityTolerance()->value(), ExtendedScanConfig::initialSensitivityTolerance);
        EXPECT_EQ(int(scan->wedgeDelayGateMode()->value()), 1);
        EXPECT_EQ(scan->wedgeDelayReference()->value(), 0.0);
        EXPECT_EQ(scan->wedgeDelayTolerance()->value(), ExtendedScanConfig::initialWedgeDelayTolerance);
        // With a reference of 0 the lower bound would be minus the tolerance and is held at 0,
        // while the upper bound is the tolerance itself.
        EXPECT_EQ(scan->wedgeDelayToleranceLow()->value(), 0.0);
        EXPECT_EQ(scan->wedgeDelayToleranceHigh()->value(), ExtendedScanConfig::initialWedgeDelayTolerance);
        EXPECT_EQ(scan->wedgeDelaySampleCount()->value(), 0);
        EXPECT_EQ(scan->wedgeDelayStart()->value(), 0.0);
        EXPECT_EQ(scan->wedgeDelayRange()->value(), 0.0);
    }
}

TEST_F(ExtendedScanConfigTest, theWedgeDelayWindowStaysBetweenZeroAndItsMaximum)
{
    struct Case
    {
        double reference, tolerance;
        double low, high;
    };
    // The second case gives 0.5 - 1.0 = -0.5, raised to 0. The third gives the maximum + 0.5,
    // lowered to the maximum, while its lower bound stays at the maximum - 1.5.
    const Case cases[] = {
        {5.0, 1.0, 4.0, 6.0},
        {0.5, 1.0, 0.0, 1.5},
        {ExtendedScanConfig::wedgeDelayWindowMaximum - 0.5, 1.0, ExtendedScanConfig::wedgeDelayWindowMaximum - 1.5,
         ExtendedScanConfig::wedgeDelayWindowMaximum},
    };
    ExtendedScanConfig *scan = makeScan();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reference);
        ParamLocker locker;
        // The bounds follow at once: they are read in the transaction that sets the reference and
        // the tolerance, before anything is committed.
        scan->wedgeDelayReference()->setValue(c.reference);
        scan->wedgeDelayTolerance()->setValue(c.tolerance);
        EXPECT_DOUBLE_EQ(scan->wedgeDelayToleranceLow()->value(), c.low);
        EXPECT_DOUBLE_EQ(scan->wedgeDelayToleranceHigh()->value(), c.high);
    }
}

TEST_F(ExtendedScanConfigTest, theSensitivityWindowIsTheReferenceAmplitudeLessAndPlusTheTolerance)
{
    struct Case
    {
        double reference, tolerance;
        double low, high;
    };
    // The lower bound stops at 0, as 1.5 - 2.0 = -0.5 shows, and the upper one at the window's
    // maximum, as 99.0 + 2.0 = 101 shows.
    const Case cases[] = {
        {50.0, 2.0, 48.0, 52.0},
        {1.5, 2.0, 0.0, 3.5},
        {99.0, 2.0, 97.0, ExtendedScanConfig::sensitivityWindowMaximum},
    };
    ExtendedScanConfig *scan = makeScan();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reference);
        ParamLocker locker;
        // The reference amplitude is reached as a general leaf and set through a variant, which
        // can be refused. The assertion keeps a refused value from showing up as a wrong window.
        ASSERT_TRUE(scan->referenceAmplitudeLeaf()->setValueFromVariant(c.reference));
        scan->sensitivityTolerance()->setValue(c.tolerance);
        EXPECT_DOUBLE_EQ(scan->sensitivityToleranceLow()->value(), c.low);
        EXPECT_DOUBLE_EQ(scan->sensitivityToleranceHigh()->value(), c.high);
    }
}

TEST_F(ExtendedScanConfigTest, theProbePairRecordCarriesTheDualArrayModeAndNoCorrectionWithoutPeaks)
{
    ExtendedScanConfig *scan = makeScan();
    ParamLocker locker;
    // The wedge class is chosen first, since the roof angle set below is a member of the wedge
    // that class brings.
    setProbeWedgeClass(static_cast<ProbeConfig *>(probeA), WedgeParams::typeName());
    setProbeWedgeClass(static_cast<ProbeConfig *>(probeB), WedgeParams::typeName());
    static_cast<ProbeConfig *>(probeA)->wedge()->roofAngle()->setValue(3.0);
    static_cast<ProbeConfig *>(probeB)->wedge()->roofAngle()->setValue(3.0);
    scan->separateRxProbe()->setValue(true);
    scan->probeNameRx()->setValue(QStringLiteral("B"));
    ProbePairRecord record;
    // Filled beforehand, so the check can tell a list that was emptied from one that was never
    // touched.
    record.auxiliaryList = {1.0, 2.0};
    ASSERT_TRUE(scan->fillProbePairRecord(record));
    EXPECT_TRUE(record.dualArray);
    EXPECT_TRUE(record.auxiliaryList.isEmpty()) << "no peaks, no correction";
    EXPECT_TRUE(record.txHasWedge);
    EXPECT_FALSE(record.isTfmScan);
    // The same record is filled again, so the dual array flag from the first call has to be
    // overwritten with false and not merely left unset.
    scan->separateRxProbe()->setValue(false);
    ASSERT_TRUE(scan->fillProbePairRecord(record));
    EXPECT_FALSE(record.dualArray);
}

TEST_F(ExtendedScanConfigTest, theFocalisationFollowsTheProbePairAndMarksTheFileOncePerChange)
{
    ExtendedScanConfig *scan = makeScan();
    ParamLocker locker;
    // Building the scan may have marked the file already, so the count starts over here.
    file->modifications = 0;
    // setValue returns whether the value changed: true for the first 5, false for the repeated
    // one.
    EXPECT_TRUE(scan->focalisation()->setValue(SixWayChoiceB(5)));
    EXPECT_FALSE(scan->focalisation()->setValue(SixWayChoiceB(5)));
    EXPECT_EQ(file->modifications, 1) << "the same code twice marks the file once";
    EXPECT_TRUE(scan->isFocalisationFive());
    EXPECT_FALSE(scan->isFocalisationOne());
    // Leaves 5 without a valid meaning, and the leaf falls back within the same transaction,
    // before any commit.
    scan->separateRxProbe()->setValue(true);
    EXPECT_EQ(int(scan->focalisation()->value()), 1) << "a probe pair refuses 5: the default of the moment";
    EXPECT_TRUE(scan->isFocalisationOne());
    // One mark for setting 5 and one for the reset to 1 make 2, so switching the receiving probe
    // adds none of its own to this count.
    EXPECT_EQ(file->modifications, 2) << "and once more for the reset";
}

TEST_F(ExtendedScanConfigTest, theScanRecordCarriesTheFocusingFixedWhileTheFocalisationIsFive)
{
    ExtendedScanConfig *scan = makeScan();
    struct Case
    {
        int focalisation;
        bool fixed;
        double distance;
    };
    // Both cases store 35.0 in the focal distance leaf. With focalisation 5 the record has to
    // carry the fixed distance instead, for the transmitter and the receiver alike.
    const Case cases[] = {
        {2, false, 35.0},
        {5, true, ExtendedScanConfig::fixedFocalDistance},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.focalisation);
        ParamLocker locker;
        scan->focalDistance()->setValue(35.0);
        scan->focalisation()->setValue(SixWayChoiceB(c.focalisation));
        ScanRecord record;
        ASSERT_TRUE(scan->fillScanRecord(record));
        EXPECT_EQ(record.focalisation, c.focalisation);
        EXPECT_EQ(record.fixedFocus, c.fixed);
        EXPECT_EQ(record.focalDistanceTx, c.distance);
        EXPECT_EQ(record.focalDistanceRx, c.distance);
    }
    // The loop's lockers are closed by now, so what follows is a transaction of its own that
    // starts from the last committed case.
    ParamLocker locker;
    scan->focalisation()->setValue(SixWayChoiceB(4)); // needs a curved part
    ScanRecord record;
    EXPECT_FALSE(scan->fillScanRecord(record)) << "an invalid focalisation";
    // Takes the invalid value back before the locker closes, so the transaction does not end with
    // it.
    scan->focalisation()->reject();
}

TEST_F(ExtendedScanConfigTest, theProbeChecksTellWhichProbeIsNotInTheList)
{
    ExtendedScanConfig *scan = makeScan();
    ParamLocker locker;
    // The message pointer is optional: the checks accept null both when they pass, as here, and
    // when they fail, as further down.
    EXPECT_TRUE(scan->checkTransmitterProbe(nullptr));
    EXPECT_TRUE(scan->checkReceiverProbe(nullptr));
    scan->separateRxProbe()->setValue(true);
    // No probe of this name exists in the list, and the name counts because the receiver is now
    // separate.
    scan->probeNameRx()->setValue(QStringLiteral("missing"));
    QString message;
    EXPECT_FALSE(scan->checkReceiverProbe(&message));
    EXPECT_TRUE(message.contains(QLatin1String("receiving probe"))) << message.toStdString();
    // The text names the path of the leaf at fault, so a user can find the setting and not just
    // the kind of probe.
    EXPECT_TRUE(message.contains(scan->probeNameRx()->path())) << message.toStdString();
    EXPECT_FALSE(scan->checkReceiverProbe(nullptr));
    // The missing receiver must not spill over into the transmitter's check.
    EXPECT_TRUE(scan->checkTransmitterProbe(nullptr));
    // Both edits are undone, the name first, so the transaction does not try to commit a probe
    // that is not there.
    scan->probeNameRx()->reject();
    scan->separateRxProbe()->reject();
}

TEST_F(ExtendedScanConfigTest, theDualArrayModeNeedsAPairOfRoofedWedges)
{
    ExtendedScanConfig *scan = makeScan();
    ParamLocker locker;
    auto *probe = static_cast<ProbeConfig *>(probeB);
    // Both probes get the same wedge class, so the cases below differ only in the roof angles and
    // in the number of probes.
    setProbeWedgeClass(probe, WedgeParams::typeName());
    setProbeWedgeClass(static_cast<ProbeConfig *>(probeA), WedgeParams::typeName());
    scan->separateRxProbe()->setValue(true);
    scan->probeNameRx()->setValue(QStringLiteral("B"));
    EXPECT_FALSE(scan->dlaMode()->value()) << "flat wedges";
    static_cast<ProbeConfig *>(probeA)->wedge()->roofAngle()->setValue(3.0);
    probe->wedge()->roofAngle()->setValue(3.0);
    // Both roofs stand at 3.0 from here on. Only the number of probes changes between this check
    // and the next, which shows that roofed wedges alone do not turn the mode on.
    scan->separateRxProbe()->setValue(false);
    EXPECT_FALSE(scan->dlaMode()->value()) << "one probe";
    scan->separateRxProbe()->setValue(true);
    EXPECT_TRUE(scan->dlaMode()->value()) << "a pair of roofed wedges";
}

TEST_F(ExtendedScanConfigTest, theMembersAreWrittenToXmlAndReadBackUnchanged)
{
    ExtendedScanConfig *scan = makeScan();
    {
        // Committed in a block of its own, so the snapshot is taken from accepted values. They
        // differ from a new scan's first values, such as focalisation 3 against 1, so a member
        // that was not read back would stand out.
        ParamLocker locker;
        scan->focalisation()->setValue(SixWayChoiceB(3));
        scan->focalDistance()->setValue(42.5);
        scan->sensitivityGateMode()->setValue(ThreeWayChoiceR(2));
        scan->sensitivityTolerance()->setValue(3.5);
        scan->wedgeDelayGateMode()->setValue(ThreeWayChoiceR(0));
        scan->wedgeDelayReference()->setValue(12.0);
        scan->wedgeDelayTolerance()->setValue(0.75);
        scan->wedgeDelaySampleCount()->setValue(512);
        scan->wedgeDelayStart()->setValue(1.5);
        scan->wedgeDelayRange()->setValue(60.0);
        scan->sensitivityGate().start->setValue(4.5);
        scan->wedgeDelayGate().range->setValue(7.0);
        scan->auxiliaryGate().beamCount->setValue(16);
        scan->extendedScanMembers()->tangentMode()->setValue(true);
        scan->extendedScanMembers()->lengthB()->setValue(3.25);
    }
    ParamLocker locker;
    const XmlSnapshot written(scan->element());
    // The copy starts with the first values of kind 0, the kind of the original, so its
    // focalisation follows the same rules and can take 3.
    ExtendedScanConfig *copy = makeScan(0, QStringLiteral("copy"));
    written.restoreInto(copy->element());
    // The element's name is written too, so the copy is renamed before the texts are compared.
    // That comparison covers the members not checked one by one below.
    copy->element()->setObjectName(scan->element()->objectName());
    EXPECT_EQ(XmlSnapshot(copy->element()).toString(), written.toString());
    EXPECT_EQ(int(copy->focalisation()->value()), 3);
    EXPECT_EQ(copy->focalDistance()->value(), 42.5);
    EXPECT_EQ(int(copy->wedgeDelayGateMode()->value()), 0);
    EXPECT_EQ(copy->wedgeDelaySampleCount()->value(), 512);
    // The window is not stored. It is worked out again from the reference and the tolerance that
    // were read: 12.0 - 0.75 = 11.25.
    EXPECT_DOUBLE_EQ(copy->wedgeDelayToleranceLow()->value(), 11.25);
    // Looks at the request, the value asked for, and not at the value the gate shows for it.
    EXPECT_EQ(copy->sensitivityGate().start->request()->value(), 4.5) << "a gate's requests are stored";
    EXPECT_EQ(copy->wedgeDelayGate().range->request()->value(), 7.0);
    EXPECT_EQ(copy->auxiliaryGate().beamCount->request()->value(), 16u);
    EXPECT_TRUE(copy->extendedScanMembers()->tangentMode()->value());
    EXPECT_EQ(copy->extendedScanMembers()->lengthB()->value(), 3.25);
}

TEST_F(ExtendedScanConfigTest, theToleranceWindowsAreLeftOutOfFilesAndShownOnlyInTheFullSnapshots)
{
    using hmi::param::XmlMode;
    ExtendedScanConfig *scan = makeScan();
    ParamLocker locker;
    scan->wedgeDelayReference()->setValue(6.0);
    // An inactive node carries a mark of its own in the identity form; a
    // window still leaves it out.
    scan->sensitivityToleranceHigh()->setActive(false);
    struct Case
    {
        XmlMode mode;
        // Whether the window appears as an element at all, and below whether that element carries
        // its value. The observation form has the element without the value, and the debug form
        // has both.
        bool element;
        bool value;
    };
    const Case cases[] = {
        {hmi::param::XmlFromFile, false, false}, {hmi::param::XmlNormal, false, false},
        {hmi::param::XmlIdentity, false, false}, {hmi::param::XmlObservation, true, false},
        {hmi::param::XmlDebug, true, true},
    };
    const char *const windows[] = {"sensitivityToleranceLow", "sensitivityToleranceHigh", "wedgeDelayToleranceLow",
                                   "wedgeDelayToleranceHigh"};
    for (const Case &c : cases) {
        const XmlSnapshot written(scan->element(), c.mode);
        const QDomElement element = written.documentElement();
        // A null root would find no windows and let the modes that leave them out pass for the
        // wrong reason.
        ASSERT_FALSE(element.isNull());
        for (const char *name : windows) {
            SCOPED_TRACE(QStringLiteral("%1 in mode %2").arg(QLatin1String(name)).arg(int(c.mode)).toStdString());
            const QDomElement window = element.firstChildElement(QLatin1String(name));
            EXPECT_EQ(!window.isNull(), c.element);
            // A null element has no attributes, so the check also holds for the modes without the
            // element.
            EXPECT_EQ(window.hasAttribute(QStringLiteral("value")), c.value);
            // Counts the opening tag in the whole text, since firstChildElement looks no deeper
            // than the direct children. None of the four names is the beginning of another, so no
            // count includes a neighbour.
            EXPECT_EQ(written.toString().count(QStringLiteral("<%1").arg(QLatin1String(name))), c.element ? 1 : 0)
                << "nowhere else in the document either";
        }
    }
    // The lower bound written is the reference 6.0 less the initial tolerance, which shows that
    // the debug form carries the current value.
    EXPECT_EQ(XmlSnapshot(scan->element(), hmi::param::XmlDebug)
                  .documentElement()
                  .firstChildElement(QStringLiteral("wedgeDelayToleranceLow"))
                  .attribute(QStringLiteral("value"))
                  .toDouble(),
              6.0 - ExtendedScanConfig::initialWedgeDelayTolerance);
}

TEST_F(ExtendedScanConfigTest, aFocalisationReadByANameItDoesNotTakeReadsAsItsDefault)
{
    ExtendedScanConfig *scan = makeScan();
    struct Case
    {
        const char *what;
        QString name;
        int read;
    };
    // The third name belongs to the enumeration but stands for a value this scan refuses, so
    // knowing the name is not enough: the value is checked against the scan as well.
    const Case cases[] = {
        {"a name of its values", hmi::param::enumValueName<SixWayChoiceB>(3), 3},
        {"a name of no value", QStringLiteral("noSuchFocalisation"), 1},
        {"a value the scan does not take", hmi::param::enumValueName<SixWayChoiceB>(4), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        // Starts from 2, which no case expects, so a result of 1 is the default being set and not
        // the old value being left.
        scan->focalisation()->setValue(SixWayChoiceB(2));
        QDomDocument document;
        // The leaf's own XML is used with just the value attribute exchanged, so nothing but the
        // name can cause the outcome.
        ASSERT_TRUE(document.setContent(XmlSnapshot(scan->focalisation()).toString()));
        QDomElement element = document.documentElement();
        element.setAttribute(QStringLiteral("value"), c.name);
        scan->focalisation()->readXml(element);
        EXPECT_EQ(int(scan->focalisation()->value()), c.read);
    }
}

TEST_F(ExtendedScanConfigTest, aRefusedEditLeavesEveryMemberAtItsCommittedValue)
{
    ExtendedScanConfig *scan = makeScan();
    {
        // These values are committed and are what each refused transaction has to return to.
        ParamLocker locker;
        scan->wedgeDelayReference()->setValue(8.0);
        scan->focalDistance()->setValue(30.0);
    }
    struct Case
    {
        const char *what;
        double focalDistance;
        double tolerance;
    };
    // Each case has one invalid value beside a valid one, so the refusal can be traced to a single
    // member.
    const Case cases[] = {
        {"a negative focal distance", -1.0, 2.0},
        {"a negative tolerance", 25.0, -0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Nothing is refused on the spot. The verdict falls when this block ends, and then the
            // valid reference 4.0 and focalisation 2 are lost along with the bad value.
            ParamLocker locker;
            scan->wedgeDelayReference()->setValue(4.0);
            scan->focalisation()->setValue(SixWayChoiceB(2));
            scan->focalDistance()->setValue(c.focalDistance);
            scan->wedgeDelayTolerance()->setValue(c.tolerance);
        }
        // A new transaction, opened after the refused one has ended, so it reads the committed
        // state.
        ParamLocker locker;
        EXPECT_EQ(scan->wedgeDelayReference()->value(), 8.0);
        EXPECT_EQ(int(scan->focalisation()->value()), 1);
        EXPECT_EQ(scan->focalDistance()->value(), 30.0);
        EXPECT_EQ(scan->wedgeDelayTolerance()->value(), ExtendedScanConfig::initialWedgeDelayTolerance);
        // The derived bound goes back too: 8.0 plus the initial tolerance of 1.0 gives 9.0, not a
        // sum with the refused reference of 4.0.
        EXPECT_DOUBLE_EQ(scan->wedgeDelayToleranceHigh()->value(), 9.0);
    }
}

} // namespace
