// The beam count of an FMC scan and its beam records: the count is told
// when the records change, and telling it computes nothing of the scan
// while a transaction is still setting the scan's inputs.

#include "config/fmc/fmcscanvariants.h"
#include "config/tfm/fmcacquisitiongroup.h"

#include "param/core/paramlocker.h"

#include "fmcscanfixture.h"

namespace {

using hmi::param::ParamLocker;

class FmcBeamCountTest : public FmcScanFixture
{
protected:
    void setLastTransmitter(int last)
    {
        fmc->element()->child(QStringLiteral("lastActiveElementTx"))->setValueFromVariant(last);
    }
};

TEST_F(FmcBeamCountTest, theCountFollowsTheBeamRecords)
{
    {
        ParamLocker locker;
        EXPECT_EQ(int(fmc->beamQty()->value()), kElements);
        ASSERT_FALSE(fmc->beamQty()->isDirty());
        setLastTransmitter(3);
        EXPECT_TRUE(fmc->beamQty()->isDirty());
        fmc->element()->child(QStringLiteral("firstActiveElementTx"))->setValueFromVariant(1);
    }
    ParamLocker locker;
    EXPECT_EQ(int(fmc->beamQty()->value()), 3);
}

TEST_F(FmcBeamCountTest, theTransactionThatChangesTheRecordsLeavesThemToBeComputedWhenRead)
{
    {
        ParamLocker locker;
        fmc->beamQty()->value();
        ASSERT_EQ(fmc->fmcBeamRecords()->fmcRecords().size(), kElements);
    }
    {
        ParamLocker locker;
        setLastTransmitter(3);
        EXPECT_TRUE(fmc->fmcBeamRecords()->isDirty()) << "computed from a transmit range half set";
        EXPECT_TRUE(fmc->acquisitionSetup()->isDirty());
        fmc->element()->child(QStringLiteral("firstActiveElementTx"))->setValueFromVariant(1);
    }
    ParamLocker locker;
    EXPECT_EQ(fmc->fmcBeamRecords()->fmcRecords().size(), 3);
}

} // namespace
