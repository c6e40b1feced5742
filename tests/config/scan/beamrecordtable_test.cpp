// A scan's beam record table takes its records from the installed ray-path
// solver, counts its beams by kind and finds the record nearest a position.

#include "config/part/partconfig.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/probeparamref.h"
#include "config/scan/raypathstart.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/samplingratechoice.h"

#include "common/loggederrors.h"

#include "fixedbeamssolver.h"

#include "../scanfixture.h"

#include <utility>

namespace {

using hmi::param::ParamLocker;

// Runs each test with a solver owned by the fixture, so a test chooses the beams and the status
// through the solver's fields and reads back from its "last" fields what the table passed in.
class BeamRecordTableTest : public ScanFixture
{
protected:
    // Brings the table up to date before handing it out, so the records, the status and the
    // solver's "last" fields reflect the scan as it is now. It takes its own lock although several
    // tests already hold one, so it relies on locks nesting within a thread.
    static BeamRecordTable *tableOf(ScanConfig *scan)
    {
        ParamLocker locker;
        auto *table = dynamic_cast<BeamRecordTable *>(scan->beamRecords());
        table->updateIfNeeded();
        return table;
    }

    // Declared before the installation below, because members are destroyed in reverse order: the
    // scoped installation ends while the solver it points to still exists.
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

// The beam count comes from the table for one kind of scan and is fixed at one for the other. With
// 61 beams from the solver the first reports 61 and the second 1.
TEST_F(BeamRecordTableTest, theSolversBeamsAreTheTableAndTheBeamCountByKind)
{
    solver.setBeamCount(61);
    ScanConfig *beam = appendScan<BeamScan>()->scanParameters();
    // A single-element scan is never acquired beside a phased-array one.
    ScanList *singleScans = addConfiguration(QStringLiteral("single"));
    ScanConfig *single = appendScan<SettingsGroupBeta>(singleScans)->scanParameters();
    ParamLocker locker;
    // The table is computed on this first request. The later checks on the solver's fields depend
    // on it, since they describe the solver's most recent call.
    EXPECT_EQ(tableOf(beam)->records().size(), 61);
    EXPECT_EQ(tableOf(beam)->statusCode(), 0);
    EXPECT_EQ(beam->beamQty()->value(), 61);
    EXPECT_EQ(single->beamQty()->value(), 1) << "one beam whatever the table holds";
    EXPECT_TRUE(solver.lastSameProbe) << "both references name probe A";
    EXPECT_TRUE(solver.lastOriginStarts);
}

TEST_F(BeamRecordTableTest, theScanRecordCarriesTheScansMembers)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    {
        // The start path and the frequency travel with the record but do
        // not move the beams, so they are not inputs of the table: they are
        // set before the receiving probe, whose change makes it solve again
        // (the scan's gates read the beam count on every change).
        ParamLocker locker;
        scan->startPath()->setValue(2.5);
        static_cast<hmi::param::EnumLeaf<SixWayChoiceA> *>(
            scan->element()->child(QStringLiteral("acquisitionFreqSelect")))
            ->setValue(QuarterSamplingRate);
    }
    {
        // A lock scope of its own, so that the start path and the frequency are already in place
        // when the probe change is applied. Setting everything under one lock would no longer show
        // that the values were picked up by the later solve.
        ParamLocker locker;
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
    }
    tableOf(scan);
    EXPECT_EQ(solver.lastRecord.kind, 0);
    EXPECT_EQ(solver.lastRecord.txProbeName, QStringLiteral("A"));
    EXPECT_EQ(solver.lastRecord.rxProbeName, QStringLiteral("B"));
    EXPECT_EQ(solver.lastRecord.startPath, 2.5);
    EXPECT_EQ(solver.lastRecord.frequency, 25.0);
    EXPECT_FALSE(solver.lastSameProbe);
    EXPECT_FALSE(solver.lastOriginStarts);
}

TEST_F(BeamRecordTableTest, theSolverStartsFromBothProbesPlacedWithTheirElementStates)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *receiver = static_cast<ProbeConfig *>(probeB);
    {
        ParamLocker locker;
        // Receiver B is altered while the scan still uses probe A on both sides. The first solve
        // below must show none of this, and the second, after B is named, must show all of it.
        receiver->elementStates()->setElement(2, false);
        receiver->wedgePosition()->rotationZ()->setValue(45.0);
    }
    // One probe on both sides: no placement, the transmitter's states.
    tableOf(scan);
    EXPECT_TRUE(solver.lastOriginStarts);
    EXPECT_EQ(solver.lastTransmitter.probe.rotationZ, 0.0);
    EXPECT_EQ(solver.lastReceiver.probe.rotationZ, 0.0);
    EXPECT_EQ(solver.lastTransmitter.probe.elementCount,
              probeA->child(QStringLiteral("nbElements"))->variantValue().toInt());
    // Element n is bit n of the state word, so element 2 is 1 << 2 = 0x4. It is off in B but on
    // here, which shows that the states were taken from A.
    EXPECT_EQ(solver.lastTransmitter.elementStates[0] & 0x4, 0x4);
    EXPECT_FALSE(solver.lastTransmitter.probe.wedge.hasWedge) << "the fixture's probes have none";
    EXPECT_EQ(solver.lastRecord.elementBlocks, nullptr) << "no pointer into the table's frame";
    {
        ParamLocker locker;
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
    }
    tableOf(scan);
    ProbeRecord transmitter;
    ProbeRecord placedReceiver;
    // The expected placement is asked of the scan instead of being written out as numbers. The
    // check that the rotation is not zero matters because two unplaced records would also compare
    // equal.
    scan->fillProbePlacements(transmitter, placedReceiver);
    EXPECT_FALSE(solver.lastOriginStarts);
    EXPECT_NE(placedReceiver.rotationZ, 0.0) << "the placement is seen";
    EXPECT_EQ(solver.lastTransmitter.probe.rotationZ, transmitter.rotationZ);
    EXPECT_EQ(solver.lastReceiver.probe.rotationZ, placedReceiver.rotationZ);
    EXPECT_EQ(solver.lastReceiver.probe.offsetX, placedReceiver.offsetX);
    EXPECT_EQ(solver.lastReceiver.elementStates[0] & 0x4, 0) << "element 2 is off";
    // Bits 0 and 1 together make 0x3. They are still set, so only element 2 was switched off and
    // the word was not simply left empty.
    EXPECT_EQ(solver.lastReceiver.elementStates[0] & 0x3, 0x3);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(BeamRecordTableTest, aThirdKindScanOnACurvedPartStartsAtTheOriginWithThePartInItsRecord)
{
    // Configurations of their own, with a part.
    const auto withPart = [this](const QString &name) {
        // Each call builds a separate configuration and puts the part in before any scan is
        // appended to its list. The thickness of 12.5 is looked for in the solver's record later,
        // which ties the record to this part.
        ScanList *list = addConfiguration(name);
        ParamLocker locker;
        auto *part = new PartConfig(list->parentParam(), QStringLiteral("part"));
        part->thickness()->setValue(12.5);
        return std::make_pair(list, part);
    };
    // Only the third kind on a geometry other than 0 starts at the origin. The first row varies
    // the geometry and the last row the kind, so neither condition is enough by itself.
    const struct
    {
        bool thirdKind;
        unsigned geometry;
        bool origin;
    } cases[] = {{true, 0u, false}, {true, 1u, true}, {true, 2u, true}, {false, 1u, false}};
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.thirdKind << " " << c.geometry);
        // The counter gives the configurations the distinct names curved1 to curved4.
        const auto [list, part] = withPart(QStringLiteral("curved%1").arg(++made));
        ScanConfig *scan = c.thirdKind ? appendScan<SettingsGroupAlpha>(list)->scanParameters()
                                       : appendScan<SettingsGroupBeta>(list)->scanParameters();
        {
            ParamLocker locker;
            // A separate receiver is set for every row, because one probe on both sides starts at
            // the origin anyway and would hide the effect of kind and geometry.
            scan->separateRxProbe()->setValue(true);
            scan->probeNameRx()->setValue(QStringLiteral("B"));
            part->partGeometry()->setValueFromVariant(c.geometry);
        }
        tableOf(scan);
        EXPECT_FALSE(solver.lastSameProbe);
        EXPECT_EQ(solver.lastOriginStarts, c.origin);
        EXPECT_EQ(solver.lastRecord.thickness, 12.5);
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(BeamRecordTableTest, theSolversFailureIsTheStatusWithTheRecordsItGave)
{
    solver.positions = {1.0, 2.0};
    // The three numbers arrive as the table's code, detail and extra value, in that order. A code
    // other than 0 makes the table invalid but does not discard the two records that came with it.
    solver.status = {7, 3, 1};
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    BeamRecordTable *table = tableOf(scan);
    EXPECT_EQ(table->records().size(), 2);
    EXPECT_EQ(table->statusCode(), 7);
    EXPECT_EQ(table->statusDetail(), 3);
    EXPECT_EQ(table->statusExtra(), 1);
    QString message(QStringLiteral(""));
    EXPECT_FALSE(table->checkValid(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("7"))) << message.toStdString();
}

TEST_F(BeamRecordTableTest, withoutASolverTheTableIsEmptyAndSaysSo)
{
    // Replaces the solver that the fixture installed. The table then has nothing to call and sets
    // the status itself, and the beam count falls to 0.
    RayPathSolver::install(nullptr);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    BeamRecordTable *table = tableOf(scan);
    EXPECT_TRUE(table->records().isEmpty());
    EXPECT_EQ(table->statusCode(), RayPathStatus::Unavailable);
    EXPECT_EQ(scan->beamQty()->value(), 0);
}

TEST_F(BeamRecordTableTest, aScanWithoutItsProbesHasNoRecords)
{
    solver.positions = {1.0};
    ParamLocker locker;
    // Builds a configuration by hand with an empty probe list, so the scan's references have no
    // probe to find.
    auto *configuration = new TestConfigRoot(file, QStringLiteral("bare"));
    new ProbeList(configuration, QStringLiteral("probes"));
    auto *bareScans = new ScanList(configuration, QStringLiteral("scans"));
    auto *element = dynamic_cast<BeamScan *>(bareScans->append(BeamScan::typeName()));
    ASSERT_TRUE(element);
    BeamRecordTable *table = tableOf(element->scanParameters());
    EXPECT_TRUE(table->records().isEmpty());
    EXPECT_EQ(table->statusCode(), BeamRecordTable::kScanRecordUnavailable);
    // The solver has a beam ready but is never called: the table gives up as soon as it cannot
    // fill the scan record. The status is thus the table's own and not one returned by the solver.
    EXPECT_EQ(solver.calls, 0);
    QString message(QStringLiteral(""));
    EXPECT_FALSE(table->checkValid(&message));
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(BeamRecordTableTest, theNearestRecordIsTheFirstOfEquallyNearOnes)
{
    // Appended before the positions are set, so this table has no records. Index 0 is then only a
    // fallback, and a caller has to check that the table is not empty before using it.
    ScanConfig *empty = appendScan<BeamScan>()->scanParameters();
    EXPECT_EQ(empty->nearestRecordIndex(3.0, 0), 0) << "an empty table";
    solver.positions = {1.0, 3.0, 5.0};
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    struct Case
    {
        double x;
        int column;
        int index;
    };
    // In column 0 the records lie at 1, 3 and 5. The value 2.0 is 1.0 from both 1 and 3 and gives
    // index 0, 4.0 ties between 3 and 5 and gives 1, and 4.1 is nearer to 5 and gives 2. Values
    // outside the span go to the end records. Column 1 has other positions: with 1, 3 and 5 the
    // value 6.0 would give 2, not 1.
    const Case cases[] = {{2.0, 0, 0},  {4.0, 0, 1}, {4.1, 0, 2}, {-9.0, 0, 0},
                          {99.0, 0, 2}, {6.0, 1, 1}, {8.0, 1, 1}, {9.5, 1, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(scan->nearestRecordIndex(c.x, c.column), c.index) << c.x << " in column " << c.column;
}

} // namespace
