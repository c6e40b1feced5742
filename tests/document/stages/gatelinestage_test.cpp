// The gate line: one value a beam, the sample where chain B finds its echo
// after the synchronisation gate, the no-detection value where either chain
// finds nothing, beams reversed or spread over a line of another length,
// the fixed layout's strict threshold, and the frames that give no line.
#include "document/stages/gatelinestage.h"

#include "document/frames/framerecord.h"
#include "document/frames/sampleblock.h"
#include "document/frames/testframes.h"

#include <gtest/gtest.h>

#include <vector>

namespace gatelinestagetest {

using testframes::enabledGate;

constexpr qint16 none = GateLineStage::kNotFound;
constexpr qint32 scanPosition = 23;
constexpr qint32 indexPosition = 5;

// Three beams of eight samples: a strong echo at sample 1, 2 or 3 and a
// weaker one at 5, 6 or 7.
QByteArray threeBeamFrame()
{
    // The two echoes of a beam lie four samples apart on each of the three beams (1 and 5, 2 and
    // 6, 3 and 7), so a window placed from the first echo meets the second at the same offset on
    // all of them.
    return testframes::beamFrame({{0, 90, 0, 0, 0, 40, 0, 0}, {0, 0, 70, 0, 0, 0, 30, 0}, {0, 0, 0, 60, 0, 0, 0, 50}},
                                 scanPosition, indexPosition);
}

GateSettings peakGate(qint32 start, qint32 end, qint16 threshold)
{
    return enabledGate(start, end, threshold, GateSettings::PeakDetection);
}

FrameDecoder decoderOf(QList<GateSettings> chainA, QList<GateSettings> chainB)
{
    FrameDecoder decoder;
    // Above the three beams of the test frame, so the cap does not shorten the line; settings that
    // a test does not name keep their defaults.
    decoder.beamCountCap = 8;
    decoder.gateChainA = std::move(chainA);
    decoder.gateChainB = std::move(chainB);
    return decoder;
}

// The one block that the stage emits for the frame.
SampleBlock lineOf(const FrameDecoder &decoder, const QByteArray &bytes)
{
    GateLineStage stage(decoder);
    SampleBlock seen;
    int blocks = 0;
    // A connection to a lambda without a context object is direct: the slot runs inside slotFrame,
    // and both captured locals are filled before that call returns.
    QObject::connect(&stage, &GateLineStage::signalBlockReady, [&](const SampleBlock &block) {
        seen = block;
        ++blocks;
    });
    // Only a null byte array stands for "no frame"; an empty one that is not null would take the
    // other branch. Callers pass temporary frames and read the line after these are gone, so the
    // line must hold its own samples.
    stage.slotFrame(bytes.isNull() ? FrameRecord() : FrameRecord(bytes.constData(), bytes.size()));
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a block.
    EXPECT_EQ(blocks, 1) << "one block for each frame";
    return seen;
}

std::vector<qint32> asStd(const QVector<qint32> &v)
{
    return std::vector<qint32>(v.begin(), v.end());
}

TEST(GateLineStageTest, eachBeamHoldsTheSampleWhereChainBFindsItsEcho)
{
    // Synchronisation echoes at or above 55 lie at samples 1, 2 and 3, so the window 2 to 4
    // becomes 3 to 5, 4 to 6 and 5 to 7. It finds 40 at 5, 30 at 6 and 50 at 7, and the index is
    // counted from the synchronisation echo: 5 - 1 = 6 - 2 = 7 - 3 = 4.
    FrameDecoder synchronised = decoderOf({}, {peakGate(2, 4, 10)});
    synchronised.syncGate = enabledGate(0, 7, 55);
    FrameDecoder reversed = decoderOf({}, {peakGate(0, 7, 10)});
    reversed.reverseBeams = true;
    struct Case
    {
        const char *what;
        FrameDecoder decoder;
        std::vector<qint16> values;
        // 0 on each beam when chain A has no gates, -1 where a gate of chain A finds nothing; only
        // the latter suppresses the beam's value.
        std::vector<qint32> gateA;
        std::vector<qint32> gateB;
        std::vector<qint32> sources;
    };
    // Window 2 to 4 misses beam 0, whose echoes are at 1 and 5: value none, chain B index -1.
    // Chain A's gate from 4 to 7 with threshold 45 passes only the 50 of beam 2; beams 0 and 1
    // lose their value although chain B still reports 1 and 2, and the source of beam 1 reads 0
    // instead of 1.
    const Case cases[] = {
        {"the strongest echo of each beam",
         decoderOf({}, {peakGate(0, 7, 10)}),
         {90, 70, 60},
         {0, 0, 0},
         {1, 2, 3},
         {0, 1, 2}},
        {"no synchronisation: the window on the beam itself",
         decoderOf({}, {peakGate(2, 4, 10)}),
         {none, 70, 60},
         {0, 0, 0},
         {-1, 2, 3},
         {0, 1, 2}},
        {"the window after each beam's synchronisation echo",
         synchronised,
         {40, 30, 50},
         {0, 0, 0},
         {4, 4, 4},
         {0, 1, 2}},
        {"chain A without an echo on beams 0 and 1",
         decoderOf({enabledGate(4, 7, 45)}, {peakGate(0, 7, 10)}),
         {none, none, 60},
         {-1, -1, 7},
         {1, 2, 3},
         {0, 0, 2}},
        {"reversed: the last beam first", reversed, {60, 70, 90}, {0, 0, 0}, {3, 2, 1}, {2, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SampleBlock line = lineOf(c.decoder, threeBeamFrame());
        EXPECT_EQ(testframes::samplesOf(line), c.values);
        EXPECT_EQ(asStd(line.gateAIndices()), c.gateA);
        EXPECT_EQ(asStd(line.gateBIndices()), c.gateB);
        EXPECT_EQ(asStd(line.sourceIndices()), c.sources);
        EXPECT_EQ(line.scanPosition(), scanPosition);
        EXPECT_EQ(line.indexPosition(), indexPosition);
        // The frame was a temporary of the lineOf call, so a line that pointed into it could not
        // be read here.
        EXPECT_TRUE(line.ownsSamples());
    }
}

TEST(GateLineStageTest, aResampledLineTakesTheNearestBeamOfEachPlace)
{
    struct Case
    {
        qint32 length;
        bool reversed;
        std::vector<qint32> sources;
    };
    // The expected sources agree with place k taken at beam k * 2 / length, rounded. Length 5
    // gives 0, 0.4, 0.8, 1.2, 1.6 and so 0, 0, 1, 1, 2; length 3 gives 0, 0.67, 1.33 and so 0, 1,
    // 1, which means that a line as long as the beam count is not one to one.
    const Case cases[] = {
        {5, false, {0, 0, 1, 1, 2}}, {5, true, {2, 1, 1, 0, 0}}, {1, false, {0}}, {1, true, {0}}, {3, false, {0, 1, 1}},
    };
    // Both tables are indexed by beam, through the source of each place, so value and index are
    // checked to come from the same beam.
    const qint16 values[] = {90, 70, 60};
    const qint32 detections[] = {1, 2, 3};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << (c.reversed ? " reversed" : ""));
        FrameDecoder decoder = decoderOf({}, {peakGate(0, 7, 10)});
        decoder.resampleGateLine = true;
        decoder.gateLineLength = c.length;
        decoder.reverseBeams = c.reversed;
        const SampleBlock line = lineOf(decoder, threeBeamFrame());
        // Fatal on a mismatch, because the loop below reads the line up to c.length.
        ASSERT_EQ(line.count(), quint32(c.length));
        EXPECT_EQ(asStd(line.sourceIndices()), c.sources);
        for (qint32 k = 0; k < c.length; ++k) {
            EXPECT_EQ(line.sample(quint32(k)), values[c.sources[size_t(k)]]) << k;
            EXPECT_EQ(line.gateBIndices().at(k), detections[c.sources[size_t(k)]]) << k;
        }
    }
}

TEST(GateLineStageTest, aFixedLayoutRowHoldsItsLargestSampleOnlyAboveTheThreshold)
{
    // Two rows of four samples in the group's eight.
    const QByteArray frame = testframes::beamFrame({{5, 60, 20, 60, 0, 59, 30, 1}}, scanPosition, indexPosition);
    struct Case
    {
        const char *what;
        qint16 threshold;
        bool reversed;
        std::vector<qint16> values;
        std::vector<qint32> gateB;
    };
    // Row 0 has 60 at 1 and at 3, and the earlier one counts. Row 1 peaks at 59: a threshold of 59
    // refuses it, as the sample must be larger. Its index is 1 and not 5, since indices start anew
    // in each row.
    const Case cases[] = {
        {"the first of equal maxima", 10, false, {60, 59}, {1, 1}},
        {"a maximum equal to the threshold", 59, false, {60, none}, {1, -1}},
        {"rows reversed", 10, true, {59, 60}, {1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FrameDecoder decoder = decoderOf({}, {peakGate(0, 3, c.threshold)});
        decoder.fixedLayout = true;
        decoder.fixedBeamCount = 2;
        decoder.fixedSamplesPerBeam = 4;
        decoder.reverseBeams = c.reversed;
        const SampleBlock line = lineOf(decoder, frame);
        EXPECT_EQ(testframes::samplesOf(line), c.values);
        EXPECT_EQ(asStd(line.gateBIndices()), c.gateB);
        EXPECT_EQ(asStd(line.gateAIndices()), std::vector<qint32>({0, 0}));
    }
}

TEST(GateLineStageTest, framesAndRequestsWithoutALineGiveANullBlock)
{
    FrameDecoder otherGroup = decoderOf({}, {peakGate(0, 7, 10)});
    otherGroup.groupNumber = 1;
    FrameDecoder noBeams = decoderOf({}, {peakGate(0, 7, 10)});
    noBeams.beamCountCap = 0;
    FrameDecoder emptyResampled = decoderOf({}, {peakGate(0, 7, 10)});
    emptyResampled.resampleGateLine = true;
    FrameDecoder fixedBeyond = decoderOf({}, {peakGate(0, 3, 10)});
    fixedBeyond.fixedLayout = true;
    // 7 rows of 4 ask for 28 samples, and the group has 3 * 8 = 24.
    fixedBeyond.fixedBeamCount = 7;
    fixedBeyond.fixedSamplesPerBeam = 4;
    // The window's end is inclusive: 4 lies past the last index, 3, of a row of four, although the
    // two rows themselves fit the group.
    FrameDecoder fixedWindowOutside = decoderOf({}, {peakGate(0, 4, 10)});
    fixedWindowOutside.fixedLayout = true;
    fixedWindowOutside.fixedBeamCount = 2;
    fixedWindowOutside.fixedSamplesPerBeam = 4;
    FrameDecoder fixedNoRows = decoderOf({}, {peakGate(0, 3, 10)});
    fixedNoRows.fixedLayout = true;
    fixedNoRows.fixedBeamCount = 0;
    fixedNoRows.fixedSamplesPerBeam = 4;
    FrameDecoder fixedWithoutGate = decoderOf({}, {});
    fixedWithoutGate.fixedLayout = true;
    fixedWithoutGate.fixedBeamCount = 2;
    fixedWithoutGate.fixedSamplesPerBeam = 4;
    struct Case
    {
        const char *what;
        FrameDecoder decoder;
        QByteArray frame;
    };
    const Case cases[] = {
        {"no frame", decoderOf({}, {peakGate(0, 7, 10)}), QByteArray()},
        {"another group", otherGroup, threeBeamFrame()},
        {"no beam", noBeams, threeBeamFrame()},
        {"a resampled line of no value", emptyResampled, threeBeamFrame()},
        {"fixed rows beyond the group", fixedBeyond, threeBeamFrame()},
        {"a fixed window beyond the row", fixedWindowOutside, threeBeamFrame()},
        {"a fixed layout without a gate", fixedWithoutGate, threeBeamFrame()},
        {"a fixed layout of no rows", fixedNoRows, threeBeamFrame()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // lineOf also counts one block here, so the stage has to send a null block; sending
        // nothing would fail.
        EXPECT_TRUE(lineOf(c.decoder, c.frame).isNull());
    }
}

} // namespace gatelinestagetest
