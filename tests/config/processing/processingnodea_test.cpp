// The DAC nodes of a scan: their fitted curves follow the DAC group (the
// straight-line rule, the sub-curve count, the steps) and the scan's gain;
// the steps switch the table of packed points; the first node hands its
// curves to the second.

#include "config/processing/processingnodea.h"

#include "config/processing/curve.h"
#include "config/processing/fittedcurve.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/scantypes/packedpointtable.h"

#include "param/values/boolvalueleaf.h"
#include "param/values/valueleaf.h"

#include "support/hexception.h"

#include "processingscan.h"

#include <algorithm>

namespace {

using hmi::param::ParamLocker;

// Both nodes belong to one scan, so a test changes the scan's leaves and the nodes pick that up by
// themselves, but not at once: a held curve keeps its old fit until its node is next read. This is
// why the tests call hasResult(0) and drop its answer before they look at the curve again.
class ProcessingNodeATest : public ProcessingScanTest
{
protected:
    void SetUp() override
    {
        ProcessingScanTest::SetUp();
        ParamLocker locker;
        scan->samples->setValue(200);
        scan->end->setValue(200.0);
        first = new ProcessingNodeA(scan, QStringLiteral("dacA"));
        second = new ProcessingNodeA(scan, QStringLiteral("dacB"));
    }

    // A curve falling from 100 at sample 0 to 1 at sample 99.
    FittedCurve *addFalling(ProcessingNodeA *node, int beam)
    {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = node->editableResult(beam);
        result->addPoint(0.0, 0, 100.0);
        result->addPoint(99.0, 99, 1.0);
        // The pointer is borrowed from the node's result and is good only as long as that result
        // lives. A node that made another type of curve would give null here.
        return dynamic_cast<FittedCurve *>(result->curve().data());
    }

    template <typename Leaf, typename Value>
    void set(Leaf *leaf, const Value &value)
    {
        ParamLocker locker;
        leaf->setValue(value);
    }

    ProcessingNodeA *first = nullptr;
    ProcessingNodeA *second = nullptr;
};

TEST_F(ProcessingNodeATest, theNodeMakesDacCurvesAndFollowsTheStraightLineRule)
{
    FittedCurve *curve = addFalling(first, 0);
    ASSERT_NE(curve, nullptr);
    {
        ParamLocker locker;
        first->result(0)->addPoint(150.0, 150, 50.0);
    }
    const double gaussian = curve->fittedValues().at(120);
    EXPECT_FALSE(first->isLinear());
    set(scan->dac->linear(), true);
    EXPECT_EQ(curve->fittedValues().at(120), gaussian) << "the refit waits for the next read";
    first->hasResult(0);
    EXPECT_TRUE(first->isLinear());
    // Sample 120 lies 21 samples into the 51 between the points (99, 1) and (150, 50), so the
    // straight line gives 1 + 49 * 21 / 51, about 21.18.
    EXPECT_DOUBLE_EQ(curve->fittedValues().at(120), 1.0 + 49.0 * 21 / 51);
    set(scan->dac->linear(), false);
    first->hasResult(0);
    // Compared exactly: switching the rule there and back must leave no trace in the fit.
    EXPECT_EQ(curve->fittedValues().at(120), gaussian);
}

TEST_F(ProcessingNodeATest, theSubCurveCountCutsTheChannelsOfEveryCurve)
{
    FittedCurve *curve = addFalling(first, 0);
    first->hasResult(0);
    EXPECT_EQ(curve->channelCount(), 2);
    EXPECT_EQ(first->channelsApplied(), 2);
    set(scan->dac->subCurveCount(), 1);
    first->hasResult(0);
    EXPECT_EQ(first->channelsApplied(), 1);
    EXPECT_EQ(curve->channelCount(), 1);
    // Channel 1 no longer exists, and asking for it gives an empty list instead of an error.
    EXPECT_TRUE(curve->channelPoints(1).isEmpty());
    EXPECT_EQ(curve->channelPoints(0).size(), 2);
}

TEST_F(ProcessingNodeATest, theStepsFollowTheSplitSwitchAndTheGain)
{
    FittedCurve *curve = addFalling(first, 0);
    first->hasResult(0);
    EXPECT_TRUE(curve->stepIndexes().isEmpty());
    set(scan->dac->split(), true);
    EXPECT_TRUE(curve->stepIndexes().isEmpty()) << "until the next read";
    first->hasResult(0);
    EXPECT_TRUE(first->stepsApplied());
    // The count at the starting gain is left open. It only has to exceed one, so that the single
    // step at a gain of 72 shows that the gain was read again.
    const int steps = curve->stepIndexes().size();
    EXPECT_GT(steps, 1);
    // Headroom for one step only.
    set(scan->gain, 72.0);
    first->hasResult(0);
    EXPECT_EQ(curve->stepIndexes().size(), 1);
    set(scan->dac->split(), false);
    first->hasResult(0);
    EXPECT_TRUE(curve->stepIndexes().isEmpty());
    EXPECT_FALSE(first->stepsApplied());
}

TEST_F(ProcessingNodeATest, theTableOfPackedPointsHoldsEachBeamsSamplePositions)
{
    set(scan->secondCount, 2);
    {
        ParamLocker locker;
        first->editableResult(0)->addPoint(0.0, 0, 50.0);
        first->result(0)->addPoint(20.0, 20, 40.0);
        first->result(0)->addPoint(40.0, 40, 30.0);
        first->editableResult(3)->addPoint(40.0, 40, 50.0);
        first->result(3)->addPoint(80.0, 80, 40.0);
    }
    const std::uint8_t *buffer = first->packedPointTable();
    EXPECT_EQ(std::count(buffer, buffer + PackedPointTable::kBufferSize, 0), PackedPointTable::kBufferSize)
        << "no table while the steps are off";
    set(scan->dac->split(), true);
    buffer = first->packedPointTable();
    // The low 21 bits of a word hold the position and the bits above them the code. With a
    // secondCount of 2, sample 20 is expected at 40, and the code goes up by 120 with each point.
    // Beam 3 starts at sample 40, so its entry 0 stays zero and its points begin at entry 1, with
    // 80 and 120.
    const struct
    {
        int beam;
        int entry;
        std::uint32_t word;
    } cases[] = {{0, 0, 0u | (120u << 21)},
                 {0, 1, 40u | (240u << 21)},
                 {0, 2, 80u | (360u << 21)},
                 {0, 3, 0u},
                 {3, 0, 0u},
                 {3, 1, 80u | (120u << 21)},
                 {3, 2, 160u | (240u << 21)},
                 {1, 0, 0u}};
    for (const auto &c : cases)
        EXPECT_EQ(PackedPointTable::entryWord(buffer, c.beam, c.entry), c.word) << c.beam << ", " << c.entry;
    // The words of beam 3's zero entry and of beam 1's empty slot are both 0; byte 4 tells an
    // entry in use from an unused one.
    EXPECT_EQ(buffer[3 * PackedPointTable::kSlotSize + 4], 1) << "the zero entry before a list not at 0";
    EXPECT_EQ(buffer[1 * PackedPointTable::kSlotSize + 4], 0);
}

TEST_F(ProcessingNodeATest, theFirstNodeHandsItsCurvesToTheSecond)
{
    {
        ParamLocker locker;
        second->editableResult(5)->addPoint(1.0, 1, 1.0);
        first->transferResults();
    }
    EXPECT_EQ(second->cache()->keys(), QList<int>{5}) << "an empty first node leaves the second alone";
    EXPECT_TRUE(first->cache()->isEmpty());
    addFalling(first, 1);
    addFalling(first, 4);
    // Copied before the transfer, which leaves the first node without results.
    const CurvePointList points = first->result(4)->curvePoints();
    {
        ParamLocker locker;
        first->transferResults();
    }
    EXPECT_TRUE(first->cache()->isEmpty());
    // Beam 5 is gone: the curves handed over replace the second node's own and are not merged with
    // them.
    EXPECT_EQ(second->cache()->keys(), (QList<int>{1, 4}));
    EXPECT_EQ(second->result(4)->curvePoints(), points);
    EXPECT_NE(dynamic_cast<FittedCurve *>(second->resultData(4).data()), nullptr);
}

TEST_F(ProcessingNodeATest, aShiftByNothingKeepsTheValuesAndStillMarksTheNode)
{
    addFalling(first, 0);
    const CurvePointList before = first->result(0)->curvePoints();
    ParamLocker locker;
    // Adding the points may have marked the node already, so the mark is cleared to show that the
    // shift alone sets it.
    first->clearChanged();
    first->shiftResults(0.0);
    EXPECT_EQ(first->result(0)->curvePoints(), before);
    EXPECT_TRUE(first->isChanged());
}

TEST_F(ProcessingNodeATest, theTolerancesAreReadThroughTheNode)
{
    ParamLocker locker;
    EXPECT_EQ(first->toleranceValueNode(1)->variantValue().toDouble(), 50.0);
    EXPECT_THROW(first->toleranceValueNode(3), HException);
    try {
        // The constructor itself must throw when there is no scan; the try block is there to read
        // the error's code.
        ProcessingNodeA orphan(nullptr, QStringLiteral("orphan"));
        ADD_FAILURE() << "made";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
    }
}

} // namespace
