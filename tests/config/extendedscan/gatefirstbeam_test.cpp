// The first beam of a calibration gate when the scan's beam count changes:
// it moves back at the end of the transaction, without counting the beams
// while the transaction is still setting the scan's inputs, and a refused
// transaction leaves it where it was.

#include "config/extendedscan/gatefirstbeam.h"

#include "param/core/paramlocker.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/refusingnode.h"
#include "fakescancontext.h"

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Counts what it hears from the nodes it watches.
class HeardChanges : public Param
{
public:
    using Param::Param;
    void watchedParamChanged(Param *) override { ++heard; }
    int heard = 0;
};

// An FMC scan made up by the test: its gates count the beams of the beam
// geometry table.
class GateFirstBeamTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        scanNode = new Param(root(), QStringLiteral("scan"));
        scan = std::make_unique<FakeScanContext>(scanNode);
        scan->kind = 5;
        firstBeam = new GateFirstBeam(scanNode, QStringLiteral("firstBeam"), scan.get());
        listener = new HeardChanges(scanNode, QStringLiteral("listener"));
        listener->watch(firstBeam);
    }

    void setBeamCount(int count) { scan->setBeams(BeamGeometryList(count)); }

    Param *scanNode = nullptr;
    std::unique_ptr<FakeScanContext> scan;
    GateFirstBeam *firstBeam = nullptr;
    HeardChanges *listener = nullptr;
};

TEST_F(GateFirstBeamTest, itMovesBackAtTheEndOfTheTransactionThatShrinksTheScan)
{
    struct Case
    {
        int beams;
        unsigned first;
        int newBeams;
        unsigned moved;
    };
    const Case cases[] = {
        {10, 8, 9, 7},  // at the top, one beam less
        {10, 8, 12, 8}, // a growing scan leaves it
        {10, 7, 9, 7},  // still two beams from it on
        {10, 8, 2, 0},  {10, 8, 1, 0}, {10, 8, 0, 0}, {10, 0, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.beams << " beams, first " << c.first << ", then " << c.newBeams);
        {
            ParamLocker locker;
            setBeamCount(c.beams);
            firstBeam->setValue(c.first);
        }
        listener->heard = 0;
        {
            ParamLocker locker;
            scan->geometryReads = 0;
            setBeamCount(c.newBeams);
            EXPECT_EQ(scan->geometryReads, 0) << "the beams are counted while the scan is being set";
            EXPECT_EQ(firstBeam->value(), c.moved) << "a read inside the transaction";
        }
        ParamLocker locker;
        EXPECT_EQ(firstBeam->value(), c.moved);
        EXPECT_EQ(firstBeam->savedValue(), c.moved) << "stored with the transaction";
        EXPECT_EQ(listener->heard, c.moved == c.first ? 0 : 1);
    }
}

TEST_F(GateFirstBeamTest, itCountsTheBeamsOnlyOnceTheTransactionEnds)
{
    {
        ParamLocker locker;
        setBeamCount(10);
        firstBeam->setValue(8);
    }
    {
        ParamLocker locker;
        scan->geometryReads = 0;
        setBeamCount(3);
        setBeamCount(4);
        EXPECT_EQ(scan->geometryReads, 0);
    }
    EXPECT_GT(scan->geometryReads, 0);
    ParamLocker locker;
    EXPECT_EQ(firstBeam->value(), 2u);
}

TEST_F(GateFirstBeamTest, aRefusedTransactionLeavesItWhereItWas)
{
    {
        ParamLocker locker;
        setBeamCount(10);
        firstBeam->setValue(8);
    }
    auto *refuser = new RefusingNode(scanNode, QStringLiteral("refuser"));
    {
        ParamLocker locker;
        setBeamCount(4);
        EXPECT_EQ(firstBeam->value(), 2u);
        refuser->notifyChanged();
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList()) << "the refusal logs nothing";
    ParamLocker locker;
    // The refusal restores the count silently; the first beam must not
    // stay moved for a count the scan no longer has.
    scan->beams = BeamGeometryList(10);
    EXPECT_EQ(firstBeam->value(), 8u);
    EXPECT_EQ(firstBeam->savedValue(), 8u);
}

} // namespace
