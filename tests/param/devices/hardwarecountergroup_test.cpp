/*
 * Checks the counter group that turns raw counts and a rate in hertz into microseconds. The test
 * sets the leaves directly, and the scaling methods compute their results from the current values
 * and the rate passed in.
 */
#include "common/paramtreefixture.h"

#include "param/devices/hardwarecountergroup.h"

using namespace hmi::param;

namespace {

class HardwareCounterGroupTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        counters = new HardwareCounterGroup(root(), QStringLiteral("digitizerCounts"));
    }

    HardwareCounterGroup *counters = nullptr;
};

TEST_F(HardwareCounterGroupTest, countsAreScaledToMicrosecondsAtTheRate)
{
    counters->startCount().setValue(100);
    counters->latencyCount().setValue(25);
    counters->offset().setValue(1.5);
    counters->minimumSamples().setValue(50);
    counters->maximumSamples().setValue(4000);
    // The start is (100 + 25) / 100e6 seconds, or 1.25 microseconds, plus the offset, which is
    // already in microseconds. The other two results leave the offset out: 50 samples give 0.5 and
    // 4000 give 40.
    EXPECT_DOUBLE_EQ(counters->scaledStart(100e6), 1.25 + 1.5);
    EXPECT_DOUBLE_EQ(counters->scaledSecondCount(100e6), 0.5);
    EXPECT_DOUBLE_EQ(counters->scaledThirdCount(100e6), 40.0);
}

TEST_F(HardwareCounterGroupTest, startAndLatencyAddWithThirtyTwoBitWrap)
{
    counters->startCount().setValue(0xffffffffu);
    counters->latencyCount().setValue(1);
    counters->offset().setValue(3.0);
    // 0xffffffff + 1 wraps to 0 in 32 bits, which leaves only the offset. Adding in a wider type
    // would give 4294967299 here, so the sum must stay unsigned 32 bit.
    EXPECT_DOUBLE_EQ(counters->scaledStart(1e6), 3.0);
}

TEST_F(HardwareCounterGroupTest, optionalValueCountsOnlyWhenWanted)
{
    counters->averagingDelay().setValue(0.75);
    EXPECT_DOUBLE_EQ(counters->optionalValue(true), 0.75);
    EXPECT_DOUBLE_EQ(counters->optionalValue(false), 0.0);
}

TEST_F(HardwareCounterGroupTest, leavesAreTheMembersInOrder)
{
    ParamLocker locker;
    const QList<Leaf *> leaves = counters->leaves();
    // The sizes have to agree before the loop indexes both sequences with the same i. A child that
    // leaves() omits is already caught here.
    ASSERT_EQ(leaves.size(), counters->childCount());
    for (int i = 0; i < leaves.size(); ++i)
        EXPECT_EQ(leaves.at(i), counters->childAt(i));
}

} // namespace
