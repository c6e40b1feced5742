// A position maps to the beam records below and above it, and the channel
// test finds the beams that need one instrument channel twice.

#include "config/scan/beamrecordtable.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/valueleaf.h"

#include "fixedbeamssolver.h"

#include "../scanfixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

class RecordLookupsTest : public ScanFixture
{
protected:
    // The base set-up has to run first, because it provides the probes whose parent receives the
    // new node.
    void SetUp() override
    {
        ScanFixture::SetUp();
        ParamLocker locker;
        auto *inspection = new Param(probes->parentParam(), QStringLiteral("inspection"));
        // Gives the instrument the 64 channels on which the wrapping cases below rely.
        new hmi::param::ValueLeaf<hmi::param::IntKindA>(inspection, QStringLiteral("maxActiveElements"), 64);
    }

    // The assertion at the end stops only this helper; the calling test records the failure but
    // goes on.
    static void setProbe(Param *probe, unsigned elements, unsigned first)
    {
        ParamLocker locker;
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(elements);
        auto *firstElement = static_cast<Leaf *>(probe->child(QStringLiteral("firstElement")));
        firstElement->setValueFromVariant(first);
        // Read back because a first element that was adjusted or refused would shift each channel
        // the case expects.
        ASSERT_EQ(firstElement->integerValue(), int(first));
    }
    // One beam whose side fires the elements from..to of its probe, in
    // entries for that many elements.
    static BeamRecords beam(int elements, int transmitFrom, int transmitTo, int receiveFrom = 0, int receiveTo = -1)
    {
        BeamRecord record;
        // Both sides get an entry for each element, so the indices passed in must stay below this
        // count.
        record.transmit.elements.resize(elements);
        record.receive.elements.resize(elements);
        for (int e = transmitFrom; e <= transmitTo; ++e)
            record.transmit.elements[e].used = 1;
        // With the default range 0 to -1 the loop does not run, and no receiving element is marked
        // as used.
        for (int e = receiveFrom; e <= receiveTo; ++e)
            record.receive.elements[e].used = 1;
        return {record};
    }

    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

// Both lookups are strict: x = 10 equals the position of record 1, so the neighbours are 0 and 2.
// Where nothing lies below, the answer is -1; where nothing lies above, it is the number of
// records, here 3, as for x = 25. Callers must check for both before using the result as an index.
TEST_F(RecordLookupsTest, positionsMapToTheRecordsBelowAndAbove)
{
    solver.positions = {0.0, 10.0, 20.0};
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    struct Case
    {
        double x;
        int column;
        int below;
        int above;
    };
    // Column 1 holds the positions 0, 20, 40.
    const Case cases[] = {{10.0, 0, 0, 2}, {0.0, 0, -1, 1}, {25.0, 0, 2, 3}, {-5.0, 0, -1, 0},
                          {20.0, 0, 1, 3}, {20.0, 1, 0, 2}, {40.5, 1, 2, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", column " << c.column);
        EXPECT_EQ(scan->lastRecordIndexBelow(c.x, c.column), c.below);
        EXPECT_EQ(scan->firstRecordIndexAbove(c.x, c.column), c.above);
    }
}

// The same end values apply with no records: -1 below, and the record count, now 0, above.
TEST_F(RecordLookupsTest, anEmptyTableHasNothingBelowAndZeroAbove)
{
    solver.positions = {};
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    EXPECT_EQ(scan->lastRecordIndexBelow(1.0, 0), -1);
    EXPECT_EQ(scan->firstRecordIndexAbove(1.0, 0), 0);
}

// Only elements that fire count, and two of them conflict when their channels are equal after
// wrapping at 64.
TEST_F(RecordLookupsTest, elementsOfOneSideConflictWhenTheyShareAChannel)
{
    // With 65 elements from channel 0, element 64 wraps to channel 0 and collides with element 0.
    // Firing 1 to 64 leaves element 0 out, so channel 0 is used once and nothing collides. Firing
    // 0 to 63 uses each channel exactly once.
    struct Case
    {
        unsigned elements;
        unsigned first;
        int from;
        int to;
        bool conflict;
    };
    // 64 channels: elements 60 to 67 wrap onto channels 60 to 63 and 0 to 3.
    const Case cases[] = {{64, 60, 0, 7, false}, {65, 0, 0, 64, true}, {64, 0, 0, 63, false}, {65, 0, 1, 64, false}};
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.elements << " elements from " << c.first << ", firing " << c.from << ".."
                                        << c.to);
        setProbe(probeA, c.elements, c.first);
        EXPECT_EQ(scan->hasChannelConflict(beam(int(c.elements), c.from, c.to), false), c.conflict);
    }
    EXPECT_FALSE(scan->hasChannelConflict(BeamRecords(), false)) << "no beam, no conflict";
}

// Both probes start at channel 0, so equal element numbers on the two sides mean equal channels.
TEST_F(RecordLookupsTest, sidesShareChannelsOnlyWhereAllowed)
{
    setProbe(probeA, 16, 0);
    setProbe(probeB, 16, 0);
    ScanConfig *beamScan = appendScan<BeamScan>()->scanParameters();
    ScanList *singleScans = addConfiguration(QStringLiteral("single"));
    ScanConfig *singleScan = appendScan<SettingsGroupBeta>(singleScans)->scanParameters();
    // Both scans get the same receiving probe, so that different answers for the same records come
    // from the kind of scan alone.
    for (ScanConfig *scan : {beamScan, singleScan}) {
        ParamLocker locker;
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
    }
    // Both sides on channels 0 to 3.
    const BeamRecords shared = beam(16, 0, 3, 0, 3);
    EXPECT_TRUE(beamScan->hasChannelConflict(shared, false));
    // The second argument permits the two sides to share channels; the same records conflict
    // without it.
    EXPECT_FALSE(beamScan->hasChannelConflict(shared, true)) << "a separate receiving side";
    EXPECT_FALSE(singleScan->hasChannelConflict(shared, false)) << "kind 2";
    {
        ParamLocker locker;
        beamScan->separateRxProbe()->setValue(false);
    }
    // The records are unchanged, yet the conflict is gone: without a separate probe, transmitting
    // and receiving on the same elements is the normal case.
    EXPECT_FALSE(beamScan->hasChannelConflict(shared, false)) << "no receiver of its own";
    EXPECT_FALSE(beamScan->hasChannelConflict(beam(16, 0, 3, 4, 7), false));
}

// Here the scan tests the records the solver gave it, and the result matches a call that does not
// allow sharing.
TEST_F(RecordLookupsTest, theScansOwnRecordsAreTestedWithSharedChannelsRefused)
{
    setProbe(probeA, 16, 0);
    setProbe(probeB, 16, 0);
    solver.prototype = beam(16, 0, 3, 0, 3).first();
    // Both beams fire the same elements, and the first check below still finds no conflict:
    // channels are compared within a beam, not between beams.
    solver.positions = {0.0, 1.0};
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    EXPECT_FALSE(scan->beamRecordsHaveChannelConflict()) << "the receiver follows the transmitter";
    {
        ParamLocker locker;
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
    }
    EXPECT_TRUE(scan->beamRecordsHaveChannelConflict());
}

} // namespace
