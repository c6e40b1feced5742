// The structure of a beam scan: its sweep settings with their first values,
// availability and limits, the values computed from them and the table of
// beams, the beam chosen through the current beam's angle and the range,
// the scan record, and the XML form.

#include "config/extendedscan/focalisationleaves.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/beamselectionleaf.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/scantypes.h"

#include "param/catalogue/scansubgroupepsilon.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "common/loggederrors.h"

#include "../scan/fixedbeamssolver.h"
#include "../scanfixture.h"

#include <cmath>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Each test works on a newly appended BeamScan under a solver that hands out fixed beams. A test
// shapes the beams with setBeams, writes the settings through the scan's parameter structure, and
// reads back what the structure computes from both.
class BeamScanParamsTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        // The beam count is set to zero before the scan is appended, so the new structure is built
        // against a solver already in its starting state.
        solver.setBeamCount(0);
        scan = appendScan<BeamScan>();
        params = scan->scanParameters();
    }

    // The table's beams: transmit angles as given, receive angles twice them.
    void setBeams(const QVector<double> &transmitAngles)
    {
        // The lock lasts only for this call. The tests call setBeams first and take their own lock
        // afterwards.
        ParamLocker locker;
        solver.positions = transmitAngles;
        // Assigning the solver's positions is a plain member write that no parameter announces, so
        // the table is told directly that something it watches has changed. Without this call
        // nothing here would make it take up the new beams.
        static_cast<BeamRecordTable *>(params->beamRecords())->watchedParamChanged(nullptr);
    }

    template <typename Leaf, typename Value>
    static bool set(Leaf *leaf, const Value &value)
    {
        ParamLocker locker;
        return leaf->setValue(value);
    }

    // The solver must stay declared before the member that installs it: members are built in order
    // and destroyed in reverse, so the installed pointer refers to a live solver for as long as
    // the installation lasts.
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
    BeamScan *scan = nullptr;
    BeamScanParams *params = nullptr;
};

TEST_F(BeamScanParamsTest, aNewStructureHoldsItsFirstValuesAfterTheExtendedMembers)
{
    ParamLocker locker;
    struct Case
    {
        Param *member;
        const char *key;
        double value;
    };
    // The key is both the expected object name and the text shown on failure. The expected values
    // come from the structure's own constants, so changing a first value there needs no edit here.
    const Case cases[] = {
        {params->offsetLength(), "offsetLength", 0.0},
        {params->angularResolution(), "angularResolution", BeamScanParams::initialAngularResolution},
        {params->depthResolution(), "depthResolution", BeamScanParams::initialDepthResolution},
        {params->startAngle(), "startAngle", BeamScanParams::initialStartAngle},
        {params->stopAngleUser(), "stopAngleUser", BeamScanParams::initialStopAngle},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.member->objectName(), QLatin1String(c.key));
        // The settings hang directly below the scan, though they are reached through the parameter
        // structure.
        EXPECT_EQ(c.member->parentParam(), scan);
        EXPECT_EQ(c.member->variantValue().toDouble(), c.value) << c.key;
    }
    EXPECT_EQ(params->beamIndex()->value(), 0);
    EXPECT_EQ(params->beamCount()->value(), 1);
    EXPECT_EQ(params->lengthSubgroup()->parentParam(), scan);
    // The sweep's members follow the extended structure's.
    const QList<Param *> &children = scan->children();
    // The order of the children is part of what is checked. If offsetLength were not a child at
    // all, indexOf would give -1 and this comparison would fail.
    EXPECT_GT(children.indexOf(params->offsetLength()), children.indexOf(params->extendedMembers().last()));
    EXPECT_LT(children.indexOf(params->stopAngleUser()), children.indexOf(params->roundedStop()));
    EXPECT_LT(children.indexOf(params->beamRange()), children.indexOf(params->lengthSubgroup()));
}

TEST_F(BeamScanParamsTest, aChangeWithinTheToleranceStoresNothingAndTellsTheFileNothing)
{
    struct Case
    {
        double delta;
        bool stored;
    };
    // The first two cases leave the value as it was, so all three start from the same angle; only
    // the step of 0.25 counts as an edit.
    const Case cases[] = {{1e-12, false}, {0.0, false}, {0.25, true}};
    for (const Case &c : cases) {
        ParamLocker locker;
        const double before = params->startAngle()->value();
        const quint64 stamp = params->startAngle()->modificationStamp();
        const int told = file->modifications;
        EXPECT_EQ(params->startAngle()->setValue(before + c.delta), c.stored) << c.delta;
        EXPECT_EQ(params->startAngle()->modificationStamp() != stamp, c.stored) << c.delta;
        // One stored change adds exactly one modification, and a change within the tolerance adds
        // none.
        EXPECT_EQ(file->modifications, told + (c.stored ? 1 : 0)) << "the file hears of real edits only";
    }
}

TEST_F(BeamScanParamsTest, theFocalisationDecidesWhichSettingsAreOffered)
{
    struct Case
    {
        int focalisation;
        bool depthGrid;
    };
    // Of these four choices only 4 sweeps over depth, which offers the offset and the depth
    // resolution and withdraws the angular resolution. The start and stop angles stay offered
    // throughout.
    const Case cases[] = {{1, false}, {2, false}, {4, true}, {5, false}};
    ParamLocker locker;
    for (const Case &c : cases) {
        params->focalisation()->setValue(SixWayChoiceB(c.focalisation));
        EXPECT_EQ(params->offsetLength()->isEnabled(), c.depthGrid) << c.focalisation;
        EXPECT_EQ(params->depthResolution()->isEnabled(), c.depthGrid) << c.focalisation;
        EXPECT_EQ(params->angularResolution()->isEnabled(), !c.depthGrid) << c.focalisation;
        EXPECT_TRUE(params->startAngle()->isEnabled());
        EXPECT_TRUE(params->stopAngleUser()->isEnabled());
        // A setting that is not offered is valid whatever it holds.
        EXPECT_EQ(params->depthResolution()->maximum(),
                  c.depthGrid ? params->partThickness() : double(BeamScanDepth::kUnofferedDepthMaximum));
    }
    // The edits were never committed, so they are dropped while the lock is still held.
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(BeamScanParamsTest, theStopStartsAtTheStartAndBothStepByTheResolution)
{
    ParamLocker locker;
    params->startAngle()->setValue(25.0);
    params->angularResolution()->setValue(0.25);
    EXPECT_EQ(params->stopAngleUser()->minimum(), 25.0);
    EXPECT_EQ(params->stopAngleUser()->singleStep(), 0.25);
    EXPECT_EQ(params->startAngle()->singleStep(), 0.25);
    EXPECT_EQ(params->angularResolution()->minimum(), BeamScanAngle::kMinimumResolution);
    // The minimum does not clamp the written angle: 20 lies below the start of 25, and it is
    // isValid that reports it.
    params->stopAngleUser()->setValue(20.0);
    EXPECT_FALSE(params->stopAngleUser()->isValid()) << "below the start";
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(BeamScanParamsTest, theComputedValuesFollowTheSettingsAndTheBeamsInRegularMode)
{
    setBeams({0.0, 2.0, 4.0, 6.0, 8.0, 10.0});
    ParamLocker locker;
    params->startAngle()->setValue(10.0);
    params->stopAngleUser()->setValue(20.2);
    params->angularResolution()->setValue(0.5);
    ASSERT_FALSE(params->isTableMode());
    // The stop is rounded up to whole steps from the start: 10.2 / 0.5 is 20.4 steps, taken as 21,
    // which gives 10 + 21 * 0.5 = 20.5.
    EXPECT_DOUBLE_EQ(params->roundedStop()->value(), 20.5);
    EXPECT_DOUBLE_EQ(params->effectiveStart()->value(), 10.0) << "the receive angles reach 20";
    EXPECT_DOUBLE_EQ(params->effectiveStop()->value(), 20.0) << "no beam beyond 20";
    EXPECT_DOUBLE_EQ(params->currentBeamValue()->value(), 10.0);

    // Setting the current beam's angle chooses the index by rounding.
    struct Case
    {
        double angle;
        int index;
        double shown;
    };
    // The index is the nearest whole step from the start. For 11.2 that is 1.2 / 0.5 = 2.4, so
    // index 2 and 11.0 shown; for 12.76 it is 5.52, so index 6 and 13.0.
    const Case cases[] = {{11.2, 2, 11.0}, {10.0, 0, 10.0}, {12.76, 6, 13.0}};
    for (const Case &c : cases) {
        params->currentBeamValue()->setValue(c.angle);
        EXPECT_EQ(params->beamIndex()->value(), c.index) << c.angle;
        EXPECT_DOUBLE_EQ(params->currentBeamValue()->value(), c.shown) << c.angle;
    }
    EXPECT_FALSE(params->roundedStop()->setValue(30.0)) << "the other values refuse a write";
    // The refused write logs one error, and the computed value stays as it was.
    EXPECT_EQ(takeLoggedErrors().size(), 1);
    EXPECT_DOUBLE_EQ(params->roundedStop()->value(), 20.5);
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(BeamScanParamsTest, theRangeCountsTheBeamsFromTheCurrentOne)
{
    // Receive angles 10, 12, ..., 20.
    setBeams({5.0, 6.0, 7.0, 8.0, 9.0, 10.0});
    ParamLocker locker;
    params->startAngle()->setValue(10.0);
    params->stopAngleUser()->setValue(20.0);
    params->angularResolution()->setValue(2.0);
    EXPECT_DOUBLE_EQ(params->beamRange()->value(), 0.0) << "one beam";
    struct Case
    {
        double range;
        int count;
        double shown;
    };
    // The count is the whole steps in the range plus one. A range of 5 holds 2.5 steps of 2, so
    // the half step is dropped, three beams remain and the range reads back as 4.
    const Case cases[] = {{4.0, 3, 4.0}, {5.0, 3, 4.0}, {10.0, 6, 10.0}, {0.0, 1, 0.0}};
    for (const Case &c : cases) {
        params->beamRange()->setValue(c.range);
        EXPECT_EQ(params->beamCount()->value(), c.count) << c.range;
        EXPECT_DOUBLE_EQ(params->beamRange()->value(), c.shown) << c.range;
    }
    // Six beams span five steps of 2, hence the largest range of 10.
    EXPECT_DOUBLE_EQ(params->beamRange()->maximum(), 10.0);
    EXPECT_EQ(params->beamCount()->maximum(), 6);
    params->beamIndex()->setValue(4);
    EXPECT_EQ(params->beamCount()->maximum(), 2) << "from the fifth beam two are left";
    // Indices run from 0 to 5 for six beams, so 6 is the first one past the end.
    params->beamIndex()->setValue(6);
    EXPECT_FALSE(params->beamIndex()->isValid()) << "beyond the last beam";
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(BeamScanParamsTest, theRecordCarriesTheSweepInRadiansAndTheOffset)
{
    ParamLocker locker;
    params->startAngle()->setValue(30.0);
    params->stopAngleUser()->setValue(59.0);
    // From 30 to 59 is 14.5 steps of 2, taken as 15, so the record's stop becomes 60.
    params->angularResolution()->setValue(2.0);
    params->offsetLength()->setValue(7.5);
    ScanRecord record;
    ASSERT_TRUE(params->fillScanRecord(record));
    const double radians = BeamScanParams::angleMultiplier / BeamScanParams::angleDivisor;
    EXPECT_DOUBLE_EQ(record.startAngle, 30.0 * radians);
    EXPECT_DOUBLE_EQ(record.stopAngle, 60.0 * radians) << "the stop rounded to whole steps";
    EXPECT_DOUBLE_EQ(record.angularStep, 2.0 * radians);
    EXPECT_DOUBLE_EQ(record.sweepOffset, 7.5);
    EXPECT_FALSE(record.partSet) << "regular mode leaves the part's fields alone";
    EXPECT_EQ(record.depthSampleCount, 0);

    params->stopAngleUser()->setValue(10.0);
    // A fresh record shows how far the second fill got. The offset setting still holds 7.5, so a
    // sweepOffset of 0 means the fill ended before reaching it. After a false result the record is
    // only partly filled.
    record = ScanRecord();
    EXPECT_FALSE(params->fillScanRecord(record)) << "a stop below the start";
    EXPECT_DOUBLE_EQ(record.startAngle, 30.0 * radians) << "written up to the failing member";
    EXPECT_DOUBLE_EQ(record.sweepOffset, 0.0);
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(BeamScanParamsTest, theSettingsAndTheBeamChoiceReadBackThroughXml)
{
    setBeams({0.0, 1.0, 2.0, 3.0});
    hmi::param::XmlSnapshot written;
    {
        ParamLocker locker;
        params->startAngle()->setValue(0.0);
        params->stopAngleUser()->setValue(6.0);
        params->angularResolution()->setValue(2.0);
        params->beamIndex()->setValue(2);
        // From index 2 of the four beams exactly two are left, so this is the largest count
        // allowed.
        params->beamCount()->setValue(2);
        // The edits are committed before the snapshot is taken, and the test stops here if they
        // are rejected.
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
        written = hmi::param::XmlSnapshot(scan);
    }
    auto *copy = appendScan<BeamScan>(addConfiguration(QStringLiteral("copy")));
    ParamLocker locker;
    written.restoreInto(copy);
    BeamScanParams *read = copy->scanParameters();
    EXPECT_EQ(read->startAngle()->value(), 0.0);
    EXPECT_EQ(read->stopAngleUser()->value(), 6.0);
    EXPECT_EQ(read->angularResolution()->value(), 2.0);
    EXPECT_EQ(read->beamIndex()->value(), 2);
    EXPECT_EQ(read->beamCount()->value(), 2);
    // Index 2 at steps of 2 from a start of 0 gives 4.
    EXPECT_DOUBLE_EQ(read->currentBeamValue()->value(), 4.0) << "computed again from what was read";
}

} // namespace
