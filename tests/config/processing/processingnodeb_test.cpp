// A gain-curve node ramps every beam in slope mode, turns the ramp into
// points, hands its curves to the scan's second node when reset, encodes
// its curves into the gain table, and keeps its curves through XML.

#include "config/processing/processingnodeb.h"

#include "config/processing/gaincurve.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/tfm/tfmbox.h"

#include "param/core/xmlsnapshot.h"

#include "gaincurvefixture.h"

#include <cstring>
#include <vector>

namespace {

using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// One entry of the gain table, read back.
struct TableEntry
{
    unsigned time;
    int code;
    bool inUse;
    double slope;
};

// Takes the first 13 bytes of an entry apart: four little-endian bytes hold the time in the low 21
// bits and a signed 11-bit code above it, byte 4 is 1 for an entry in use, and bytes 5 to 12 hold
// the bits of the slope, lowest byte first.
TableEntry entryAt(const std::uint8_t *table, int beam, int entry)
{
    const std::uint8_t *at = table + beam * ProcessingNodeB::kRecordSize + entry * ProcessingNodeB::kEntrySize;
    const std::uint32_t word = at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
    const int code = int(word >> 21);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= std::uint64_t(at[5 + i]) << (8 * i);
    double slope = 0.0;
    std::memcpy(&slope, &bits, sizeof slope);
    // Codes from 0x400 up are negative: -56 is stored as 0x7C8, which is 1992, and 1992 - 0x800
    // gives -56 again.
    return {word & 0x1FFFFF, code >= 0x400 ? code - 0x800 : code, at[4] == 1, slope};
}

// A mode or slope is set once for both nodes, since they share the scan and its settings group.
// Setting it builds no curve yet; ensureUpdated() does that.
class ProcessingNodeBTest : public GainCurveFixture
{
protected:
    void SetUp() override
    {
        GainCurveFixture::SetUp();
        ParamLocker locker;
        first = new ProcessingNodeB(scan, QStringLiteral("processingNodeA"));
        second = new ProcessingNodeB(scan, QStringLiteral("processingNodeB"));
    }

    // Called with and without a lock already held: the ramp test sets the slope to 0 under its own
    // locker, so lockers have to nest.
    void setSlope(double slope)
    {
        ParamLocker locker;
        scan->settings->windowSlope()->setValue(slope);
    }

    // Points placed on a beam's curve as they stand, at the positions whose
    // nearest index they are.
    void place(ProcessingNodeB *node, int beam, const std::vector<IndexValue> &points)
    {
        ParamLocker locker;
        CurvePointList list;
        for (const IndexValue &p : points)
            list.append(CurvePoint{double(p.index), p.index, p.value});
        node->editableResult(beam)->replacePoints(list);
    }

    ProcessingNodeB *first = nullptr;
    ProcessingNodeB *second = nullptr;
};

TEST_F(ProcessingNodeBTest, inSlopeModeEveryBeamRampsFromNoGainToItsHeadroom)
{
    {
        ParamLocker locker;
        scan->gain->setValue(40.0);
    }
    setMode(GainCurveAxis::Mode::Slope);
    setSlope(2.0);
    ParamLocker locker;
    ASSERT_EQ(first->cache()->keys().size(), 0);
    first->ensureUpdated();
    ASSERT_EQ(first->cache()->size(), 10);
    for (int beam = 0; beam < 10; ++beam) {
        SCOPED_TRACE(beam);
        const CurvePointList points = first->result(beam)->curvePoints();
        ASSERT_EQ(points.size(), 2);
        EXPECT_EQ(points.at(0), (CurvePoint{0.0, 0, 0.0}));
        // A gain of 40 below the maximum of 80 leaves a headroom of 40, which a slope of 2 reaches
        // at position 40 / 2 = 20.
        EXPECT_EQ(points.at(1), (CurvePoint{20.0, axis->indexOf(20.0), 40.0}));
        EXPECT_NE(dynamic_cast<GainCurve *>(first->resultData(beam).data()), nullptr);
    }
    EXPECT_EQ(first->slope(), 2.0);

    // A ramp of slope 0 would reach the headroom nowhere, so the update also has to drop the ramps
    // built before.
    setSlope(0.0);
    first->ensureUpdated();
    EXPECT_TRUE(first->cache()->isEmpty()) << "a slope of 0 gives no ramp";
}

TEST_F(ProcessingNodeBTest, theRampBecomesPointsOnBeamZeroAndTheOtherBeamsFollow)
{
    setMode(GainCurveAxis::Mode::Slope);
    setSlope(0.5);
    ParamLocker locker;
    first->ensureUpdated();
    first->convertSlopeToPoints();
    EXPECT_EQ(scan->settings->curveMode()->integerValue(), int(GainCurveAxis::Mode::Points));
    EXPECT_TRUE(scan->settings->autoRefresh()->value());
    ASSERT_TRUE(first->hasResult(0));
    const QSharedPointer<ProcessingResult> beam0 = first->result(0);
    EXPECT_FALSE(beam0->isDerived());
    ASSERT_GE(beam0->curveSize(), 2);
    // The headroom is 60 here, which a slope of 0.5 would reach at 120, past the axis. The ramp
    // therefore ends at the last sample, 100, with a gain of 50.
    EXPECT_EQ(beam0->curvePoints().last().sampleIndex, 100);
    EXPECT_DOUBLE_EQ(beam0->curvePoints().last().value, 50.0);
    ASSERT_TRUE(first->hasResult(9));
    EXPECT_TRUE(first->result(9)->isDerived());

    first->convertSlopeToPoints();
    EXPECT_EQ(first->result(0)->curvePoints(), beam0->curvePoints()) << "nothing to convert outside slope mode";
}

TEST_F(ProcessingNodeBTest, aResetHandsTheCurvesToTheSecondNodeAndRecordsTheMode)
{
    setMode(GainCurveAxis::Mode::Points);
    place(first, 3, {{0, 5.0}, {40, 5.0}, {80, 12.0}});
    ParamLocker locker;
    const CurvePointList points = first->result(3)->curvePoints();
    // Set to true first, so that the false found afterwards can only come from the reset, which
    // records whether the mode is 0.
    scan->settings->holdPeaks()->setValue(true);
    first->resetResults();
    EXPECT_TRUE(first->cache()->isEmpty());
    ASSERT_EQ(second->cache()->keys(), QList<int>{3});
    EXPECT_EQ(second->result(3)->curvePoints(), points);
    EXPECT_FALSE(scan->settings->holdPeaks()->value()) << "the mode is not 0";

    // An empty node has nothing to hand on.
    second->resetResults();
    // Beam 3's curve, received from the first node, is gone after the second node's own reset.
    EXPECT_TRUE(second->cache()->isEmpty());
}

TEST_F(ProcessingNodeBTest, theGainTableEncodesEveryCurveInPackedEntries)
{
    {
        ParamLocker locker;
        // 2001 samples from 0 to 2000 keep one unit per sample, so place() can go on using an
        // index as its position, and there is room for the twenty points that run up to 380.
        scan->samples->setValue(2001);
        scan->end->setValue(2000.0);
    }
    place(first, 0, {{0, 10.0}, {50, 20.0}});
    place(first, 1, {{0, -5.56}, {40, -5.56}});
    std::vector<IndexValue> many;
    for (int i = 0; i < 20; ++i)
        many.push_back({i * 20, double(i)});
    // The table takes sixteen points of a curve, so those at 320 to 380 are left out. Entry 15
    // then counts as the last and has slope 0, although the curve goes on rising.
    place(first, 2, many);
    // Kept from a file for a beam the scan of ten does not have.
    place(first, 12, {{0, 10.0}, {50, 20.0}});
    ParamLocker locker;
    const std::uint8_t *table = first->buildGainTable();

    // Gains become codes in tenths: 10 gives 100 and -5.56 gives -56. A slope is the difference in
    // code over the difference in time: (200 - 100) / 50 = 2 for beam 0 and (150 - 140) / 20 = 0.5
    // for beam 2.
    const struct
    {
        const char *what;
        int beam;
        int entry;
        TableEntry expected;
    } cases[] = {
        {"the first point at time 0, rising toward the next", 0, 0, {0, 100, true, 2.0}},
        {"the last entry holds its gain", 0, 1, {50, 200, true, 0.0}},
        {"the profile's end at the last sample is not an entry", 0, 2, {0, 0, false, 0.0}},
        {"a negative gain gives a negative code", 1, 0, {0, -56, true, 0.0}},
        {"sixteen points of twenty", 2, 15, {300, 150, true, 0.0}},
        {"their slopes in codes per time unit", 2, 14, {280, 140, true, 0.5}},
        {"a beam without a curve", 3, 0, {0, 0, false, 0.0}},
        {"a curve of a beam the scan lacks", 12, 0, {0, 0, false, 0.0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TableEntry entry = entryAt(table, c.beam, c.entry);
        EXPECT_EQ(entry.time, c.expected.time);
        EXPECT_EQ(entry.code, c.expected.code);
        EXPECT_EQ(entry.inUse, c.expected.inUse);
        EXPECT_DOUBLE_EQ(entry.slope, c.expected.slope);
    }
}

TEST_F(ProcessingNodeBTest, gainCodesRoundHalfAwayFromZeroUpToTheLargestCode)
{
    // 1023 is the largest value a signed 11-bit field can hold. Without the limit, 500.0 would
    // give 5000 and spill out of the field.
    const struct
    {
        double value;
        int code;
    } cases[] = {{0.0, 0}, {1.26, 13}, {-1.26, -13}, {-0.04, 0}, {102.2, 1022}, {102.3, 1023}, {500.0, 1023}};
    for (const auto &c : cases)
        EXPECT_EQ(ProcessingNodeB::gainCode(c.value), c.code) << c.value;
}

TEST_F(ProcessingNodeBTest, theCurvesComeBackFromTheNodesXml)
{
    place(first, 4, {{0, 5.0}, {40, 5.0}, {80, 12.0}});
    ParamLocker locker;
    const XmlSnapshot written(first);
    second->readXml(written.firstChildElement());
    ASSERT_EQ(second->cache()->keys(), QList<int>{4});
    EXPECT_NE(dynamic_cast<GainCurve *>(second->resultData(4).data()), nullptr);
    const CurvePointList read = second->result(4)->curvePoints();
    ASSERT_EQ(read.size(), 3);
    const IndexValue expected[] = {{0, 5.0}, {40, 5.0}, {80, 12.0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read.at(i).sampleIndex, expected[i].index);
        EXPECT_EQ(read.at(i).value, expected[i].value);
    }
}

TEST_F(ProcessingNodeBTest, aTfmBoxGivesEveryColumnARampOverItsRows)
{
    setSlope(2.0);
    const TfmBox box(0.0, 10.0, 5.0, 25.0, 1.0, 1.0);
    ParamLocker locker;
    first->setFromTfmBox(box);
    ASSERT_GT(box.columnCount(), 0);
    ASSERT_EQ(first->cache()->size(), box.columnCount());
    for (int column = 0; column < box.columnCount(); ++column) {
        SCOPED_TRACE(column);
        const CurvePointList points = first->cache()->value(column)->curvePoints();
        ASSERT_EQ(points.size(), 2);
        // The box's 5 and 25, times the slope of 2, give the gains 10 and 50. Where a point lies
        // on the ramp is told by its index, which counts rows; both positions stay 0.
        EXPECT_EQ(points.at(0), (CurvePoint{0.0, 0, 10.0}));
        EXPECT_EQ(points.at(1), (CurvePoint{0.0, box.rowCount() - 2, 50.0}));
    }
}

} // namespace
