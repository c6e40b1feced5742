// The member group of a scan: its fourteen members with their rows and
// first values, the curve mode by the scan's kind, the gate mode without its
// middle value, the envelope switch that the primary selector turns off,
// validation by the part dependence, and the choices of older files.

#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"

#include "../entryrow.h"
#include "../scanfixture.h"

#include <QDomDocument>

namespace {

using namespace entryrow;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Checks the member group of a BeamScan that SetUp appends and finds again as the scan's child
// tcgGroup. The tests compare rows and first values, then write to members and look at what a
// commit, the primary selector, validation or an XML read makes of the write. They share the scan
// and group pointers, which are set anew for each test because the framework builds a fresh
// fixture object every time. Members are read and written under a ParamLocker, and the tests of
// the envelope, the validation and the older choices end by rejecting what is still pending.
class ScanMemberGroupTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        scan = appendScan<BeamScan>();
        // The lock comes after the base set-up and the append have run, and it ends with SetUp, so
        // each test takes one of its own.
        ParamLocker locker;
        // A child of another type turns the cast into null, which the first test reports through
        // its ASSERT_NE.
        group = dynamic_cast<ScanMemberGroup *>(scan->child(QStringLiteral("tcgGroup")));
    }

    // The element read into the member, from a document of the version.
    static void readInto(Param *member, unsigned version, const QString &value)
    {
        // The element carries the member's own object name, and its version attribute is the one
        // the case asks for.
        QDomDocument document;
        QDomElement element = document.createElement(member->objectName());
        hmi::param::setXmlVersionAttribute(element, version);
        // A null string leaves the attribute out altogether, unlike an empty one, so QString() in
        // a case stands for an element without a value.
        if (!value.isNull())
            element.setAttribute(QStringLiteral("value"), value);
        document.appendChild(element);
        // Taken here because the caller's lock has already gone out of scope when it calls.
        ParamLocker locker;
        member->readXml(element);
    }

    BeamScan *scan = nullptr;
    ScanMemberGroup *group = nullptr;
};

TEST_F(ScanMemberGroupTest, everyMemberAnswersItsRowInTheOrderOfBuilding)
{
    ASSERT_NE(group, nullptr);
    using M = ScanMemberGroup;
    using namespace scanmembergroup;
    // The position of a row counts: the loop below compares row i with child i, so a member built
    // between two others needs its row at the same place. The seventh argument is the first value,
    // as with the 2 of gateMode, which the checks after the loop read again from the member
    // itself.
    const std::vector<EntryRow> rows = {
        entry<M::CurveMode>("curveMode", "Curve mode", 0x01, 2, choice<ThreeWayChoiceS>(0), choice<ThreeWayChoiceS>(2),
                            choice<ThreeWayChoiceS>(0), choice<ThreeWayChoiceS>(1)),
        entry<M::AutoRefresh>("autoRefresh", nullptr, 0, 1, kNo, kYes, kNo, kYes),
        entry<Parameter::ScanThreeWayChoice>("gateMode", "Gate mode", 0x01, 2, choice<ThreeWayChoiceR>(0),
                                             choice<ThreeWayChoiceR>(2), choice<ThreeWayChoiceR>(2),
                                             choice<ThreeWayChoiceR>(1)),
        entry<M::ShowEnvelope>("envelope", "Envelope", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<M::ReferenceGain>("referenceGain", "Reference gain", 0x01, 1, kLowest, kLargest, 0.0, 1.0, 1,
                                Unit::Decibel),
        entry<M::ShowPeaks>("peaks", "Peaks", 0x07, 1, kNo, kYes, kNo, kYes),
        entry<M::HoldPeaks>("holdPeaks", "Hold peaks", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<M::CurveLevel>("curveLevel", "Curve level", 0x09, 1, -200.0, 200.0, kWindow, 1.0, 1, Unit::Percent),
        entry<M::Attenuation>("attenuation", "Attenuation", 0x09, 1, kLowest, kLargest, kAttenuation, 1.0, 4,
                              Unit::DecibelPerMillimetre),
        entry<M::PartDependence>("geometric", "Part dependence", 0, 2, choice<FourWayChoiceE>(0),
                                 choice<FourWayChoiceE>(3), choice<FourWayChoiceE>(0), choice<FourWayChoiceE>(1)),
        entry<M::WindowStart>("windowStart", "Window start", 0x01, 1, kLowest, kWindowLimit, kWindow, 1.0, 2,
                              Unit::Millimetre),
        entry<M::WindowWidth>("windowWidth", "Window width", 0x01, 1, 0.0, kWindowLimit, kWindow, 1.0, 2,
                              Unit::Millimetre),
        entry<M::WindowOffset>("windowOffset", "Window offset", 0x01, 1, kLowest, kWindowLimit, kOffset, 1.0, 2,
                               Unit::Millimetre),
        entry<M::WindowSlope>("slope", "Slope", 0x01, 1, 0.0, 200.0, kSlope, 1.0, 1, Unit::Percent),
    };
    checkEntries(group, rows);
    ParamLocker locker;
    // The group may hold further children after the listed ones. The assertion only keeps
    // childAt(i) within range for the fourteen rows.
    ASSERT_GE(group->childCount(), int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i)
        EXPECT_EQ(group->childAt(i)->objectName(), QLatin1String(rows.at(i).key)) << "member " << i + 1;
    // The defaults are the values, stored as changes of the first commit.
    EXPECT_EQ(group->windowStart()->value(), kWindow);
    EXPECT_EQ(group->windowOffset()->value(), kOffset);
    EXPECT_EQ(group->windowSlope()->value(), kSlope);
    EXPECT_EQ(group->attenuation()->value(), kAttenuation);
    EXPECT_EQ(int(group->gateMode()->value()), 2);
    // Holds at the part dependence's first value, 0 in its row.
    EXPECT_TRUE(group->partDependence()->followsProbes());
}

TEST_F(ScanMemberGroupTest, theCurveModeStartsByTheScansKind)
{
    // The second scan is of another kind and goes into a configuration of its own. It is appended
    // before the lock is taken, the same order as in SetUp.
    auto *plain = appendScan<SettingsGroupBeta>(addConfiguration(QStringLiteral("plain")));
    ParamLocker locker;
    auto *plainGroup = dynamic_cast<ScanMemberGroup *>(plain->child(QStringLiteral("tcgGroup")));
    ASSERT_NE(plainGroup, nullptr);
    // The two groups are of the same class and nothing was written to either, so the difference
    // between 0 and 1 comes from the scans that hold them.
    EXPECT_EQ(int(group->curveMode()->value()), 0) << "kind 0 without its table";
    EXPECT_EQ(int(plainGroup->curveMode()->value()), 1) << "kind 2 whatever its table";
}

TEST_F(ScanMemberGroupTest, theGateModeRefusesItsMiddleValue)
{
    struct Case
    {
        int value;
        bool committed;
    };
    // The refused 1 is tried once after 0 and once after 2, so a refusal must bring back the value
    // before it and not a constant.
    const Case cases[] = {{0, true}, {1, false}, {2, true}, {1, false}};
    // Follows the last value that was committed, beginning with the first value 2. The cases give
    // 0, then 0 again after the refused 1, then 2, and 2 again after the second refusal.
    int committed = 2;
    for (const Case &c : cases) {
        ParamLocker locker;
        group->gateMode()->setValue(ThreeWayChoiceR(c.value));
        // The write itself is not what fails: the commit returns false and takes the pending value
        // back, which the comparison below confirms.
        EXPECT_EQ(hmi::param::ParamSys::commitOrRejectPending(), c.committed) << c.value;
        if (c.committed)
            committed = c.value;
        EXPECT_EQ(int(group->gateMode()->value()), committed) << c.value;
    }
}

TEST_F(ScanMemberGroupTest, aPrimarySelectorOtherThanZeroTurnsTheEnvelopeOff)
{
    ParamLocker locker;
    // The selector is looked up from the scan's structure, not from the group, and needs the cast
    // to its enum leaf before a typed value can be set.
    auto *selector = dynamic_cast<hmi::param::EnumLeaf<FourWayChoiceF> *>(
        ScanMemberGroup::primarySelectorOf(scan->scanParameters()));
    ASSERT_NE(selector, nullptr);
    struct Step
    {
        int selector;
        bool envelopeAfter;
    };
    // The envelope is switched on before each step.
    const Step steps[] = {{0, true}, {1, false}, {0, true}, {3, false}};
    for (const Step &step : steps) {
        // Without this write the third step would find the envelope still off from selector 1 and
        // could not show that selector 0 leaves it alone. It must come before the selector is set,
        // since the selector's change is what turns the envelope off.
        group->showEnvelope()->setValue(true);
        selector->setValue(FourWayChoiceF(step.selector));
        // Read with no commit in between, so the envelope has to follow as soon as the selector is
        // set.
        EXPECT_EQ(group->showEnvelope()->value(), step.envelopeAfter) << "selector " << step.selector;
    }
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(ScanMemberGroupTest, thePartDependenceDecidesWhetherTheMembersAreChecked)
{
    ParamLocker locker;
    // Twice the limit is above the largest value in the member's row. The member keeps it as a
    // pending value, so the checks below can judge it.
    group->windowStart()->setValue(2 * scanmembergroup::kWindowLimit);
    EXPECT_TRUE(group->isValid()) << "not checked while the part dependence is 0";
    // Only the part dependence changes between the two checks: the same window start passes at 0
    // and fails at 2.
    group->partDependence()->setValue(FourWayChoiceE(2));
    EXPECT_FALSE(group->isValid());
    // Back in range with the part dependence still at 2, which shows that checking alone does not
    // make the group invalid.
    group->windowStart()->setValue(scanmembergroup::kWindow);
    EXPECT_TRUE(group->isValid()) << "checked, and every member in range";
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(ScanMemberGroupTest, theChoicesOfOlderFilesReadAsTodaysValues)
{
    // The flag picks the curve mode or the gate mode, value is the text put into the element, and
    // read is the number the member must hold afterwards.
    struct Case
    {
        bool curveMode;
        unsigned version;
        QString value;
        int read;
    };
    // Despite its ending, name1 holds the name of value 2, and its case expects 2.
    const QString name1 = hmi::param::enumValueName<ThreeWayChoiceS>(2);
    const QString gate0 = hmi::param::enumValueName<ThreeWayChoiceR>(0);
    // For the curve mode an unknown text and a missing attribute both read as 0, and the old table
    // text reads as 1. The old gate text reads as 2 in version 1 and in version 0, while a current
    // name reads as its own value.
    const Case cases[] = {
        {true, 1, QStringLiteral("no such mode"), 0},
        {true, 1, QLatin1String(scanmembergroup::kOldTableModeText), 1},
        {true, 1, name1, 2},
        {true, 1, QString(), 0},
        {false, 1, QLatin1String(scanmembergroup::kOldGateModeText), 2},
        {false, 0, QLatin1String(scanmembergroup::kOldGateModeText), 2},
        {false, 1, gate0, 0},
    };
    for (const Case &c : cases) {
        Param *member = c.curveMode ? static_cast<Param *>(group->curveMode()) : group->gateMode();
        // Another value before, so that a read that stores nothing shows.
        const int before = c.read == 0 ? 2 : 0;
        {
            // The inner block releases this lock before readInto takes its own.
            ParamLocker locker;
            if (c.curveMode)
                group->curveMode()->setValue(ThreeWayChoiceS(before));
            else
                group->gateMode()->setValue(ThreeWayChoiceR(before));
            // Confirms the starting value, without which a match after the read would prove
            // nothing.
            ASSERT_EQ(member->variantValue().toInt(), before);
        }
        readInto(member, c.version, c.value);
        ParamLocker locker;
        EXPECT_EQ(member->variantValue().toInt(), c.read)
            << qPrintable(member->objectName()) << " version " << c.version << " " << qPrintable(c.value);
        // Drops the starting value and the read value before the next case.
        hmi::param::ParamSys::rejectPendingChanges();
    }
}

TEST_F(ScanMemberGroupTest, aMemberOutsideAScanHasNoOwner)
{
    ParamLocker locker;
    // The member sits below a plain Param under the root, so the way up from it meets no scan.
    // Being declared later, it is also destroyed before its parent.
    Param stray(root(), QStringLiteral("stray"));
    Param member(&stray, QStringLiteral("member"));
    try {
        // Expected to throw, so the failure on the next line is reached only when an owner was
        // returned.
        ScanMemberGroup::owningScanOf(&member);
        ADD_FAILURE() << "no scan encloses the member";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
        EXPECT_TRUE(error.message().contains(member.path()));
    }
    // The counterpart: for a member inside the group the owner is the scan's structure, not the
    // scan element itself.
    EXPECT_EQ(ScanMemberGroup::owningScanOf(group->windowStart()), scan->scanParameters());
}

} // namespace
