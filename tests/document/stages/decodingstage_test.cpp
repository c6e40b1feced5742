#include "document/frames/testframes.h"

#include "document/stages/decodingstage.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace testframes;

namespace {

// Beams of `samples` samples of 0 with one echo each: (beam, position, value).
QByteArray echoFrame(int beams, int samples, const std::vector<std::tuple<int, int, qint16>> &echoes)
{
    std::vector<std::vector<qint16>> data(std::size_t(beams), std::vector<qint16>(std::size_t(samples), 0));
    for (const auto &echo : echoes)
        data[std::size_t(std::get<0>(echo))][std::size_t(std::get<1>(echo))] = std::get<2>(echo);
    return beamFrame(data);
}

struct DecodingFixture
{
    explicit DecodingFixture(qint32 cap = 64)
    {
        decoder.beamCountCap = cap;
        stage.setSettings(decoder);
    }
    void apply() { stage.setSettings(decoder); }
    FrameDecoder decoder;
    DecodingStage stage;
};

} // namespace

TEST(DecodingStage, aDisabledGateGivesZerosAndADisabledSyncGateNoIndices)
{
    const QByteArray bytes = echoFrame(3, 16, {{1, 4, 100}});
    const GroupHeader group = FrameRecord(bytes).findGroup(0);
    DecodingFixture s;
    EXPECT_EQ(s.stage.gateIndices(group, GateSettings(), {}), (QVector<qint32>{0, 0, 0}));
    EXPECT_EQ(s.stage.gateChainIndices(group, {}, {}), (QVector<qint32>{0, 0, 0}));
    EXPECT_TRUE(s.stage.syncIndices(group).isEmpty());
}

TEST(DecodingStage, gateIndicesDetectOnEveryBeamByModeAndOffset)
{
    const QByteArray bytes = echoFrame(3, 16, {{0, 2, 50}, {0, 9, 120}, {2, 12, -90}});
    const GroupHeader group = FrameRecord(bytes).findGroup(0);
    DecodingFixture s;
    EXPECT_EQ(s.stage.gateIndices(group, enabledGate(0, 15, 40), {}), (QVector<qint32>{2, -1, -1}));
    EXPECT_EQ(s.stage.gateIndices(group, enabledGate(0, 15, 40, GateSettings::PeakDetection), {}),
              (QVector<qint32>{9, -1, -1}));
    GateSettings rectified = enabledGate(0, 15, 40);
    rectified.rectified = true;
    EXPECT_EQ(s.stage.gateIndices(group, rectified, {}), (QVector<qint32>{2, -1, 12}));
    // Offsets shift each beam's window; beam 0's window starts past its
    // first echo.
    EXPECT_EQ(s.stage.gateIndices(group, enabledGate(0, 8, 40), {3, 0}), (QVector<qint32>{6, -1, -1}));
    // A gain of 20 dB divides the threshold by 10: 400 finds what 40 does.
    s.decoder.gainDb = 20.0;
    s.apply();
    EXPECT_EQ(s.stage.gateIndices(group, enabledGate(0, 15, 400), {}), (QVector<qint32>{2, -1, -1}));
    EXPECT_EQ(DecodingStage::scaledThreshold(enabledGate(0, 1, 1005), 20.0), 100);
    EXPECT_EQ(DecodingStage::scaledThreshold(enabledGate(0, 1, -1005), 20.0), -100);
}

TEST(DecodingStage, eachGateOfAChainFollowsThePreviousDetection)
{
    // Beam 3: the first gate finds 40, the second searches 45..65 and finds
    // 50, not the echo at 110 inside its own window.
    const QByteArray bytes = echoFrame(4, 200, {{3, 40, 100}, {3, 50, 100}, {3, 110, 100}, {1, 110, 100}});
    const GroupHeader group = FrameRecord(bytes).findGroup(0);
    DecodingFixture s;
    GateSettings second = enabledGate(100, 120, 50);
    second.chainDelay = 5;
    const GateSettings first = enabledGate(30, 45, 50);
    EXPECT_EQ(s.stage.gateChainIndices(group, {first}, {}), s.stage.gateIndices(group, first, {}));
    // Beam 1 missed the first gate: the second searches after its window's
    // end, 50..70, and finds nothing; the others find nothing either.
    EXPECT_EQ(s.stage.gateChainIndices(group, {first, second}, {}), (QVector<qint32>{-1, -1, -1, 50}));
    // A third gate follows the second's detection on the same beam.
    GateSettings third = enabledGate(0, 70, 50);
    third.chainDelay = 1;
    EXPECT_EQ(s.stage.gateChainIndices(group, {first, second, third}, {}), (QVector<qint32>{-1, 110, -1, 110}));
}

TEST(DecodingStage, aModeThatNamesNoDetectionFindsNothingOnEveryBeam)
{
    const QByteArray bytes = echoFrame(2, 16, {{0, 4, 100}, {1, 9, 100}});
    const GroupHeader group = FrameRecord(bytes).findGroup(0);
    DecodingFixture s;
    for (const qint32 mode : {qint32(GateSettings::NoDetection), qint32(5), qint32(-1)}) {
        SCOPED_TRACE(mode);
        const GateSettings gate = enabledGate(0, 15, 50, mode);
        EXPECT_EQ(s.stage.gateIndices(group, gate, {}), (QVector<qint32>{-1, -1}));
        EXPECT_EQ(s.stage.gateIndicesPerBeam(group, gate, {0, 0}, {15, 15}, {}), (QVector<qint32>{-1, -1}));
        EXPECT_EQ(s.stage.gateChainIndices(group, {enabledGate(0, 15, 50), gate}, {}), (QVector<qint32>{-1, -1}));
    }
}

TEST(DecodingStage, aChainWindowBeyondThirtyTwoBitsFindsNothingInsteadOfWrapping)
{
    // Every beam has an echo at 40 and at 50. The second gate's window runs
    // backwards by 2^32 - 1 samples, or ends past 2^32: neither may wrap onto
    // the echo at 50.
    const QByteArray bytes = echoFrame(2, 100, {{0, 40, 100}, {0, 50, 100}, {1, 40, 100}, {1, 50, 100}});
    const GroupHeader group = FrameRecord(bytes).findGroup(0);
    DecodingFixture s;
    const qint32 lowest = std::numeric_limits<qint32>::min();
    const qint32 highest = std::numeric_limits<qint32>::max();
    const GateSettings first = enabledGate(30, 45, 50);
    GateSettings backwards = enabledGate(highest, lowest, 50);
    backwards.chainDelay = 10;
    EXPECT_EQ(s.stage.gateChainIndices(group, {first, backwards}, {}), (QVector<qint32>{-1, -1}));
    const GateSettings huge = enabledGate(lowest, highest, 50);
    GateSettings after = enabledGate(0, 5, 50);
    after.chainDelay = 11;
    EXPECT_EQ(s.stage.gateChainIndices(group, {first, huge, after}, {}), (QVector<qint32>{-1, -1}));
}

TEST(DecodingStage, theCapLimitsTheBeamsSearchedButNotTheirAddresses)
{
    const QByteArray bytes = echoFrame(4, 8, {{1, 5, 100}, {3, 1, 100}});
    const GroupHeader group = FrameRecord(bytes).findGroup(0);
    DecodingFixture s(2);
    EXPECT_EQ(s.stage.beamCount(group), 2);
    EXPECT_EQ(s.stage.gateIndices(group, enabledGate(0, 7, 50), {}), (QVector<qint32>{-1, 5}));
    s.decoder.expectedSampleCount = 20;
    s.apply();
    EXPECT_EQ(s.stage.groupSampleCount(group), 20);
}

TEST(DecodingStage, syncIndicesFallBackToTheWindowEnd)
{
    const QByteArray bytes = echoFrame(2, 32, {{0, 7, 100}});
    const GroupHeader group = FrameRecord(bytes).findGroup(0);
    DecodingFixture s;
    s.decoder.syncGate = enabledGate(2, 20, 50);
    s.apply();
    EXPECT_EQ(s.stage.syncIndices(group), (QVector<qint32>{7, 20}));
}

TEST(DecodingStage, shiftToSyncMovesTheEchoOntoTheTarget)
{
    std::vector<qint16> beam(100, 1);
    beam[30] = 500;
    SampleBlock input = SampleBlock::owning(100, 0, 0, 0);
    std::copy(beam.begin(), beam.end(), input.mutableSamples());
    struct Case
    {
        const char *what;
        qint32 mode;
        qint32 target;
        qint32 windowEnd;
        qint32 uncoveredFront;
        qint32 uncoveredBack;
        qint32 echoAt;
    };
    const Case cases[] = {
        {"echo at 30 moved to 50", GateSettings::CrossingDetection, 50, 60, 20, 0, 50},
        {"echo at 30 moved to 10", GateSettings::PeakDetection, 10, 60, 0, 20, 10},
        {"no search: shifted by the target", GateSettings::NoDetection, 5, 60, 5, 0, 35},
        {"nothing found: the window end is the echo", GateSettings::CrossingDetection, 90, 29, 61, 0, 91},
        {"shifted out of the row", GateSettings::CrossingDetection, 200, 29, 100, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DecodingFixture s;
        s.decoder.syncGate = enabledGate(0, c.windowEnd, 400, c.mode);
        s.decoder.syncGate.targetPosition = c.target;
        s.apply();
        SampleBlock output = SampleBlock::owning(300, 7, 0, 0);
        s.stage.shiftToSync(input, output, 1);
        const qint16 *row = output.samples() + 100;
        EXPECT_EQ(output.sample(99), 7);
        EXPECT_EQ(output.sample(200), 7);
        for (qint32 i = 0; i < c.uncoveredFront; ++i)
            ASSERT_EQ(row[i], DecodingStage::kUncovered) << i;
        for (qint32 i = 100 - c.uncoveredBack; i < 100; ++i)
            ASSERT_EQ(row[i], DecodingStage::kUncovered) << i;
        if (c.echoAt >= 0 && c.echoAt < 100) {
            EXPECT_EQ(row[c.echoAt], 500);
        }
    }
}

TEST(FrameDecoder, rangeOfGroupAndBeam)
{
    const QByteArray bytes = codedFrame({{0, 2, 4}, {1, 3, 4}});
    const FrameRecord frame(bytes);
    struct Case
    {
        qint32 group;
        qint32 beam;
        bool fixed;
        qint32 fixedBeams;
        bool outOfRange;
    };
    const Case cases[] = {{0, 1, false, 0, false}, {0, 2, false, 0, true},  {1, 2, false, 0, false},
                          {2, 0, false, 0, true},  {-1, 0, false, 0, true}, {0, -1, false, 0, true},
                          {0, 3, true, 4, false},  {0, 4, true, 4, true},   {0, 0, true, 0, true}};
    for (const Case &c : cases) {
        FrameDecoder decoder;
        decoder.groupNumber = c.group;
        decoder.beamIndex = c.beam;
        decoder.fixedLayout = c.fixed;
        decoder.fixedBeamCount = c.fixedBeams;
        EXPECT_EQ(decoder.isOutOfRange(frame), c.outOfRange) << c.group << "/" << c.beam << " fixed " << c.fixed;
    }
    QByteArray noGroups = bytes;
    setWord(noGroups, 4, 0);
    EXPECT_TRUE(FrameDecoder().isOutOfRange(FrameRecord(noGroups)));
}

TEST(FrameDecoder, aSyncGateIsValidWhenOffOrOrderedAroundItsTarget)
{
    struct Case
    {
        bool enabled;
        qint32 start;
        qint32 end;
        qint32 target;
        bool valid;
    };
    const Case cases[] = {{false, 10, 5, 99, true}, {true, 10, 5, 0, false},  {true, 5, 10, 0, true},
                          {true, 5, 10, 7, true},   {true, 5, 10, 11, false}, {true, 5, 10, 4, false}};
    for (const Case &c : cases) {
        FrameDecoder decoder;
        decoder.syncGate.enabled = c.enabled;
        decoder.syncGate.windowStart = c.start;
        decoder.syncGate.windowEnd = c.end;
        decoder.syncGate.targetPosition = c.target;
        EXPECT_EQ(decoder.hasValidSyncGate(), c.valid) << c.start << ".." << c.end << " target " << c.target;
    }
}

TEST(GateSettings, aSnapshotOfALayerReadsItsWindowAndLevel)
{
    GateSettings none{GateLayerReading()};
    EXPECT_FALSE(none.enabled);
    EXPECT_EQ(none.detectionMode, GateSettings::CrossingDetection);
    EXPECT_EQ(none.windowStart, 0);
    EXPECT_EQ(none.windowEnd, 0);

    hmi::param::Param *layer = reinterpret_cast<hmi::param::Param *>(quintptr(0x10));
    GateLayerReading reading;
    reading.layer = layer;
    reading.windowStart = 12;
    reading.windowEnd = 40;
    reading.rectified = true;
    reading.detectionMode = GateSettings::PeakDetection;
    reading.mode = 2;
    struct Level
    {
        double percent;
        qint16 threshold;
    };
    // 100 % is 32768 units; halves go up.
    const Level levels[] = {
        {50.0, 16384}, {-2.5 * 100 / 32768, -2}, {2.5 * 100 / 32768, 3}, {1000.0, 32767}, {-1000.0, -32768}};
    for (const Level &level : levels) {
        reading.level = level.percent;
        const GateSettings snapshot(reading);
        EXPECT_EQ(snapshot.threshold, level.threshold) << level.percent;
        EXPECT_TRUE(snapshot.enabled);
        EXPECT_EQ(snapshot.layer, layer);
        EXPECT_EQ(snapshot.windowStart, 12);
        EXPECT_EQ(snapshot.windowEnd, 40);
        EXPECT_TRUE(snapshot.rectified);
        EXPECT_TRUE(snapshot.modeTwo);
        EXPECT_EQ(snapshot.detectionMode, GateSettings::PeakDetection);
        EXPECT_EQ(snapshot.chainDelay, 0);
    }
}
