/*
 * Feeds built frames to the stage that takes one beam's A-scan out of a frame, and checks the
 * single block it emits for each. Most tests fill the decoder settings of an Extract, call run
 * with the frame's bytes and compare the samples, the decode flag and the six decode statistics.
 * They cover the plain beam, the span between two gate chains, the sync gate that shifts both
 * chains, the straightening onto a tracking window and the layouts of multiplexed or fixed
 * recordings. Frames that can't deliver the beam must still yield a block, an empty one.
 */
#include "document/frames/testframes.h"
#include "document/stages/blockrecorder.h"

#include "document/stages/ascanextractstage.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <limits>

using namespace testframes;

namespace {

// Beams of a ramp (sample i is i + 1) with echoes of 1000: (beam, position).
QByteArray rampFrame(int beams, int samples, const std::vector<std::pair<int, int>> &echoes)
{
    auto data = std::vector<std::vector<qint16>>(std::size_t(beams));
    for (auto &beam : data) {
        // The ramp starts again after 500 samples, so it stays within 1 to 500: below the gates'
        // usual threshold of 900, which the echoes of 1000 cross. Sample 500 is 1 again.
        for (int i = 0; i < samples; ++i)
            beam.push_back(qint16(i % 500 + 1));
    }
    for (const auto &echo : echoes)
        data[std::size_t(echo.first)][std::size_t(echo.second)] = 1000;
    // 40 and 41 are the scan and index positions of the frame.
    return beamFrame(data, 40, 41);
}

// The stage with a recorder on its output. A test may change the decoder between runs, since run
// hands it to the stage anew each time.
struct Extract
{
    Extract()
    {
        decoder.beamCountCap = 64;
        stage.connectOutput(&recorder, SLOT(slotBlock(SampleBlock)));
    }
    SampleBlock run(const QByteArray &bytes)
    {
        stage.setSettings(decoder);
        // Clearing first makes the count below hold for this frame alone: exactly one block a
        // frame, whether it has samples or not.
        recorder.blocks.clear();
        stage.slotFrame(FrameRecord(bytes));
        EXPECT_EQ(recorder.blocks.size(), 1u);
        return recorder.blocks.empty() ? SampleBlock() : recorder.blocks.back();
    }
    FrameDecoder decoder;
    AScanExtractStage stage;
    BlockRecorder recorder;
};

} // namespace

TEST(AScanExtractStage, withoutGatesTheBeamPassesAsItIsPointingIntoTheFrame)
{
    // The second group has 3 beams of 5 samples. The samples carry their origin: 1200 is group 1,
    // beam 2, sample 0, and the next samples count up from there.
    const QByteArray bytes = codedFrame({{0, 2, 6}, {1, 3, 5}}, 7, 8);
    Extract e;
    e.decoder.groupNumber = 1;
    e.decoder.beamIndex = 2;
    const qint16 *seen = nullptr;
    // The address is taken while the signal is being delivered, from the very block that the stage
    // emits. It is later only compared with the frame's range, not read through.
    QObject::connect(&e.stage, &SampleStage::signalBlockReady,
                     [&seen](const SampleBlock &block) { seen = block.samples(); });
    const SampleBlock block = e.run(bytes);
    EXPECT_EQ(samplesOf(block), (std::vector<qint16>{1200, 1201, 1202, 1203, 1204}));
    EXPECT_EQ(block.scanPosition(), 7);
    EXPECT_EQ(block.indexPosition(), 8);
    const char *inside = reinterpret_cast<const char *>(seen);
    EXPECT_TRUE(inside >= bytes.constData() && inside < bytes.constData() + bytes.size());

    // With copying on, the samples must lie outside the frame's bytes.
    e.decoder.copySamples = true;
    e.run(bytes);
    inside = reinterpret_cast<const char *>(seen);
    EXPECT_FALSE(inside >= bytes.constData() && inside < bytes.constData() + bytes.size());
}

TEST(AScanExtractStage, framesThatCannotDeliverTheBeamGiveAnEmptyBlock)
{
    // An end of -1 leaves that gate out of the case.
    struct Case
    {
        const char *what;
        QByteArray bytes;
        qint32 beam;
        qint32 syncEnd;
        qint32 chainAEnd;
    };
    QByteArray noGroups = rampFrame(2, 512, {});
    setWord(noGroups, 4, 0);
    QByteArray truncated = rampFrame(2, 512, {});
    // Two bytes are one sample, the smallest shortfall of a whole sample.
    truncated.chop(2);
    // Beams count from 0, so index 2 is the first one beyond a group of two. The ends of 600 and
    // 513 both lie past a beam of 512 samples.
    const Case cases[] = {
        {"group count 0", noGroups, 0, -1, -1},
        {"a record shorter than its header says", truncated, 0, -1, -1},
        {"a beam beyond the group", rampFrame(2, 512, {}), 2, -1, -1},
        {"a sync gate reaching past the beam", rampFrame(2, 512, {}), 0, 600, -1},
        {"a first chain reaching past the beam", rampFrame(2, 512, {}), 0, -1, 513},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Extract e;
        e.decoder.beamIndex = c.beam;
        if (c.syncEnd >= 0)
            e.decoder.syncGate = enabledGate(0, c.syncEnd, 900);
        if (c.chainAEnd >= 0)
            e.decoder.gateChainA = {enabledGate(0, c.chainAEnd, 900)};
        EXPECT_TRUE(e.run(c.bytes).isNull());
    }
    Extract e;
    // A record without bytes isn't skipped either: the receiver gets an empty block for it.
    e.stage.slotFrame(FrameRecord());
    ASSERT_EQ(e.recorder.blocks.size(), 1u);
    EXPECT_TRUE(e.recorder.blocks[0].isNull());
}

TEST(AScanExtractStage, theSpanModeCopiesTheSpanBetweenTheChainsAndCountsTheGroup)
{
    // Beam 0 echoes at 120, beam 1 at 80, beam 2 never.
    const QByteArray bytes = rampFrame(3, 512, {{0, 120}, {1, 80}});
    Extract e;
    e.decoder.gateChainB = {enabledGate(0, 511, 900)};
    const SampleBlock span = e.run(bytes);
    ASSERT_EQ(span.count(), 512u);
    EXPECT_TRUE(span.ownsSamples());
    // The span runs up to the detection but not onto it: 120 samples, 0 to 119, and the echo
    // itself at 120 is already no data.
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(span.sample(quint32(i)), i + 1) << i;
    for (int i = 120; i < 512; ++i)
        ASSERT_EQ(span.sample(quint32(i)), AScanExtractStage::kNoData) << i;
    // The first three are the shortest, longest and mean span of the group's beams that have one:
    // 80, 120 and 100, with beam 2 left out. Then come this beam's span, the sample it starts at
    // and the length of the beam.
    EXPECT_EQ(span.decodeInfo(), (std::array<qint32, 6>{80, 120, 100, 120, 0, 512}));
    EXPECT_FALSE(span.decodeFlag());
    EXPECT_EQ(span.scanPosition(), 40);

    // From the first chain's detection to the second's.
    e.decoder.gateChainA = {enabledGate(0, 100, 900)};
    e.decoder.gateChainB = {enabledGate(0, 511, 900)};
    // Lowering the threshold lets the ramp itself trigger chain A: sample 9 has the value 10.
    e.decoder.gateChainA.first().threshold = 10;
    const SampleBlock between = e.run(bytes);
    // Chain A crosses 10 at sample 9 on every beam.
    EXPECT_EQ(between.sample(0), 10);
    // The span is moved to the front of the block, so output 110 is beam sample 9 + 110 = 119,
    // whose ramp value is 120.
    EXPECT_EQ(between.sample(110), 120);
    EXPECT_EQ(between.sample(111), AScanExtractStage::kNoData);
    // The start at 9 shortens both spans: 80 - 9 = 71 and 120 - 9 = 111, with a mean of 91.
    EXPECT_EQ(between.decodeInfo(), (std::array<qint32, 6>{71, 111, 91, 111, 9, 512}));

    // In the level mode the span is a level proportional to its length.
    e.decoder.fillSpanWithLevel = true;
    const SampleBlock level = e.run(bytes);
    // The span of 111 samples out of 512 gives the share of kSpanLevel, cut to a whole number. All
    // samples of the span hold it, and the rest stays no data.
    const qint16 expected = qint16(111.0 / 512 * AScanExtractStage::kSpanLevel);
    EXPECT_EQ(level.sample(0), expected);
    EXPECT_EQ(level.sample(110), expected);
    EXPECT_EQ(level.sample(111), AScanExtractStage::kNoData);
}

TEST(AScanExtractStage, nothingDetectedOnTheBeamGivesOnlyNoDataButStillTheStatistics)
{
    const QByteArray bytes = rampFrame(3, 512, {{0, 120}, {1, 80}});
    Extract e;
    e.decoder.beamIndex = 2;
    e.decoder.gateChainB = {enabledGate(0, 511, 900)};
    const SampleBlock span = e.run(bytes);
    ASSERT_EQ(span.count(), 512u);
    for (quint32 i = 0; i < 512; ++i)
        ASSERT_EQ(span.sample(i), AScanExtractStage::kNoData) << i;
    // The flag marks a beam without a detection. Its own span is 0, yet the minimum, maximum and
    // mean still come from beams 0 and 1.
    EXPECT_TRUE(span.decodeFlag());
    EXPECT_EQ(span.decodeInfo(), (std::array<qint32, 6>{80, 120, 100, 0, 0, 512}));

    // No beam of the group counted: the statistics are 0.
    const QByteArray quiet = rampFrame(2, 512, {});
    e.decoder.beamIndex = 1;
    EXPECT_EQ(e.run(quiet).decodeInfo(), (std::array<qint32, 6>{0, 0, 0, 0, 0, 512}));
}

TEST(AScanExtractStage, theChainsFollowTheSynchronisationEcho)
{
    // Interface echo at 50; the measured echo 30 samples after it.
    const QByteArray bytes = rampFrame(1, 512, {{0, 50}, {0, 80}});
    Extract e;
    // The sync gate ends at 60, so it finds the interface echo at 50 and can't reach the one at
    // 80.
    e.decoder.syncGate = enabledGate(0, 60, 900);
    // The window is relative to the sync index: 5 to 400 becomes 55 to 450 on the beam, which
    // leaves out the interface echo and finds the one at 80.
    GateSettings afterSync = enabledGate(5, 400, 900);
    e.decoder.gateChainB = {afterSync};
    const SampleBlock span = e.run(bytes);
    // Relative to the sync index: the span is 30 samples from the interface on.
    EXPECT_EQ(span.decodeInfo()[3], 30);
    // Without a first chain the span starts at the sync index, so output 0 is the interface echo
    // at 50 and output 1 is beam sample 51 with the ramp value 52.
    EXPECT_EQ(span.sample(0), 1000);
    EXPECT_EQ(span.sample(1), 52);
    EXPECT_EQ(span.sample(30), AScanExtractStage::kNoData);
}

TEST(AScanExtractStage, aSpanThatStartsBeforeTheBeamReadsOnlyTheBeamsSamples)
{
    // A sync gate whose window lies before the beam finds nothing: the sync
    // index is its window's end, 8 samples before the beam.
    const QByteArray bytes = rampFrame(1, 512, {{0, 50}});
    Extract e;
    e.decoder.syncGate = enabledGate(-40, -8, 900);
    // Counted from the sync index of -8, this window covers beam samples 2 to 92 and so finds the
    // echo at 50.
    e.decoder.gateChainB = {enabledGate(10, 100, 900)};
    const SampleBlock span = e.run(bytes);
    ASSERT_EQ(span.count(), 512u);
    EXPECT_FALSE(span.decodeFlag());
    // The echo at sample 50 lies 58 samples after the sync index.
    EXPECT_EQ(span.decodeInfo()[3], 58);
    // The first 8 outputs stand for beam samples -8 to -1, which don't exist. Reading them would
    // run in front of the beam's data.
    for (quint32 i = 0; i < 8; ++i)
        ASSERT_EQ(span.sample(i), AScanExtractStage::kNoData) << i;
    // Output i is beam sample i - 8, whose ramp value is i - 8 + 1.
    for (quint32 i = 8; i < 58; ++i)
        ASSERT_EQ(span.sample(i), qint16(i - 8 + 1)) << i;
    for (quint32 i = 58; i < 512; ++i)
        ASSERT_EQ(span.sample(i), AScanExtractStage::kNoData) << i;
}

TEST(AScanExtractStage, aFirstChainWindowThatRunsBackwardsPastThirtyTwoBitsFindsNothing)
{
    // The first chain finds 40, then a window that runs backwards by
    // 2^32 - 1 samples: it must not wrap onto the echo at 50.
    const QByteArray bytes = rampFrame(1, 100, {{0, 40}, {0, 50}, {0, 70}});
    Extract e;
    // The end minus the start is -(2^32 - 1), which wraps to 1 in 32 bits and would pass for a
    // short forward window.
    GateSettings backwards = enabledGate(std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(), 900);
    // Chained to the detection at 40, the delay of 10 puts such a wrapped window right at the echo
    // at 50.
    backwards.chainDelay = 10;
    e.decoder.gateChainA = {enabledGate(30, 45, 900), backwards};
    e.decoder.gateChainB = {enabledGate(60, 99, 900)};
    const SampleBlock span = e.run(bytes);
    // Chain B would find the echo at 70, but a first chain that fails leaves the beam without a
    // span, so the flag is set and the statistics are 0.
    EXPECT_TRUE(span.decodeFlag());
    EXPECT_EQ(span.decodeInfo(), (std::array<qint32, 6>{0, 0, 0, 0, 0, 100}));
}

TEST(AScanExtractStage, straighteningMovesTheLateralWaveOfThePolarityOntoTheWindowsCentre)
{
    // A beam of 16 samples: a rise to 900 at 5 and a dip to -900 at 9.
    std::vector<qint16> beam(16);
    // The ramp of 0 to 150 stays far below the two peaks, so sample 15 is the highest only in a
    // window that leaves out the rise at 5.
    for (int i = 0; i < 16; ++i)
        beam[std::size_t(i)] = qint16(10 * i);
    beam[5] = 900;
    beam[9] = -900;
    const qint16 u = DecodingStage::kUncovered;
    struct Case
    {
        const char *what;
        TrackingWindow window;
        // The sample of the beam that lands on output sample 0, or none.
        int shift;
        bool empty;
    };
    // A window is given as first sample, last sample, centre and polarity. The shift is the centre
    // minus the peak found: 8 - 5 = 3 for the rise, 6 - 9 = -3 for the dip. The last sample is
    // included, so 15 is accepted for 16 samples and 16 is not. A centre beyond the beam is no
    // error: a shift of 35 moves every sample out and leaves a block of uncovered samples.
    const Case cases[] = {
        {"a rise moved on by three", {2, 8, 8, 1}, 3, false},
        {"a dip moved back by three", {4, 12, 6, -1}, -3, false},
        {"the wave already on the centre", {3, 7, 5, 1}, 0, false},
        {"the window's own peak, not the beam's", {10, 15, 12, 1}, 12 - 15, false},
        {"a centre beyond the beam", {2, 8, 40, 1}, 35, false},
        {"a window past the beam's end", {10, 16, 12, 1}, 0, true},
        {"a window before the first sample", {-1, 8, 5, 1}, 0, true},
        {"a window that runs backwards", {8, 2, 5, 1}, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Extract e;
        e.decoder.straighten = true;
        e.decoder.trackingWindow = c.window;
        const SampleBlock block = e.run(beamFrame({beam}, 3, 4));
        if (c.empty) {
            EXPECT_TRUE(block.isNull());
            continue;
        }
        std::vector<qint16> expected(16, u);
        // Beam sample i lands on output i + shift. What falls outside the 16 samples is lost, and
        // outputs that no sample reaches keep the uncovered value.
        for (int i = 0; i < 16; ++i) {
            if (i + c.shift >= 0 && i + c.shift < 16)
                expected[std::size_t(i + c.shift)] = beam[std::size_t(i)];
        }
        EXPECT_EQ(samplesOf(block), expected);
        EXPECT_EQ(block.scanPosition(), 3);
        EXPECT_EQ(block.indexPosition(), 4);
    }
    // Off, the same window leaves the beam as recorded.
    Extract e;
    e.decoder.trackingWindow = {2, 8, 8, 1};
    EXPECT_EQ(samplesOf(e.run(beamFrame({beam}))), beam);
}

TEST(AScanExtractStage, aSelectedMultiplexedRecordingSpansTheRecordedAScanAndCountsOnlyTheSelectedBeams)
{
    // Elements 0, 2 and 5 recorded, two A-scans each: A-scans 0, 2 and 4 are
    // theirs (echoes at 30, 50 and 70), the others' echoes at 10 are the
    // extra scans, which a plain reading would take for beams.
    const QByteArray bytes = rampFrame(6, 128, {{0, 30}, {1, 10}, {2, 50}, {3, 10}, {4, 70}, {5, 10}});
    Extract e;
    e.decoder.multiplexed = true;
    e.decoder.selectBeams = true;
    e.decoder.selectedBeamCount = 6;
    e.decoder.extraScansPerBeam = 1;
    for (int bit : {0, 2, 5})
        e.decoder.beamSelection.set(size_t(bit));
    // Beam 5 is the third selected element, after 0 and 2. With two A-scans an element its own is
    // A-scan 2 * 2 = 4, which echoes at 70.
    e.decoder.beamIndex = 5;
    e.decoder.gateChainB = {enabledGate(0, 127, 900)};
    const SampleBlock span = e.run(bytes);
    ASSERT_EQ(span.count(), 128u);
    EXPECT_EQ(span.sample(69), 70);
    EXPECT_EQ(span.sample(70), AScanExtractStage::kNoData);
    // The spans counted are 30, 50 and 70, with a mean of 50. One extra scan taken for a beam
    // would bring the minimum down to 10.
    EXPECT_EQ(span.decodeInfo(), (std::array<qint32, 6>{30, 70, 50, 70, 0, 128}));

    // Element 3 was not recorded: its A-scan is silent.
    e.decoder.beamIndex = 3;
    // The frame does hold an A-scan 3 with an echo at 10, but it belongs to element 2 and must not
    // be given out as element 3's.
    EXPECT_TRUE(e.run(bytes).decodeFlag());
}

TEST(AScanExtractStage, spanStatisticsOverLayoutsClaimingBillionsOfBeamsVisitOnlyWhatTheGroupHolds)
{
    // Beam 0 echoes at 30, beam 2 at 50; the other A-scans are silent.
    const QByteArray bytes = rampFrame(4, 64, {{0, 30}, {2, 50}});
    // In the two cases that reach beams 0 and 2 the spans of 30 and 50 have a mean of 40. In the
    // contiguous case beam 0 stands alone, so all three statistics are 30.
    const struct
    {
        const char *what;
        bool selected;
        bool fixed;
        std::array<qint32, 6> info;
    } cases[] = {
        {"contiguous: beam 0 the only one a stride that long leaves", false, false, {30, 30, 30, 30, 0, 64}},
        {"selected, every bit set, one A-scan a beam", true, false, {30, 50, 40, 30, 0, 64}},
        {"fixed rows of the group's beams", false, true, {30, 50, 40, 30, 0, 64}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Extract e;
        e.decoder.multiplexed = !c.fixed;
        e.decoder.selectBeams = c.selected;
        // The largest count a qint32 can hold, so a loop bounded by the claimed count alone would
        // run about two billion times.
        e.decoder.selectedBeamCount = std::numeric_limits<qint32>::max();
        e.decoder.fixedLayout = c.fixed;
        e.decoder.fixedBeamCount = std::numeric_limits<qint32>::max();
        e.decoder.fixedSamplesPerBeam = 64;
        e.decoder.beamSelection.set();
        e.decoder.gateChainB = {enabledGate(0, 63, 900)};
        QElapsedTimer clock;
        clock.start();
        const SampleBlock span = e.run(bytes);
        // Four A-scans take microseconds; a walk over every claimed beam
        // would take seconds.
        EXPECT_LT(clock.elapsed(), 1000);
        ASSERT_FALSE(span.isNull());
        EXPECT_EQ(span.decodeInfo(), c.info);
    }
}
