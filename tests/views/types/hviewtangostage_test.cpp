// The beam top views' decoding stage: one band a frame, each beam's echo by
// its level or, with the depth flag, by its sample; the band resampled over
// the rows the decoder asks for; the master's gate chain choosing the echo;
// and a band of no data for a frame or group that is not there.
#include "views/types/hviewtangostage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/sampleblock.h"
#include "document/frames/testframes.h"
#include "document/stages/framedecoder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tangostagetest {

// Stands in a band both for a missing level and for a missing sample number, so the depth cases
// compare with it too.
constexpr qint16 noData = qint16(imageconstants::firstCode);
// This value and the next differ, so a stage that swapped the two positions would fail the checks
// on the block.
constexpr qint32 scanPosition = 17;
constexpr qint32 indexPosition = 4;

// Two beams of four samples; beam 0 holds a code of larger magnitude than
// its strongest echo.
QByteArray twoBeamFrame()
{
    return testframes::beamFrame({{10, 50, -90, 0x7FF2}, {5, 70, 30, 0}}, scanPosition, indexPosition);
}

// The counts fit twoBeamFrame: 2 beams x 4 samples make the 8 expected, so a test with longer
// beams has to set expectedSampleCount again. With resample off, rows has no effect on the band,
// which then holds one row a beam.
FrameDecoder decoderOf(bool resample, int rows, bool depth)
{
    FrameDecoder decoder;
    decoder.beamCountCap = 2;
    decoder.expectedSampleCount = 8;
    decoder.resampleGateLine = resample;
    decoder.gateLineLength = rows;
    decoder.fillSpanWithLevel = depth;
    return decoder;
}

// Sends one frame through a new stage, so nothing carries over between calls, and returns the
// band's values. A caller that also needs the positions passes block.
std::vector<qint16> bandFor(const FrameDecoder &decoder, const FrameRecord &frame, SampleBlock *block = nullptr)
{
    HViewTangoStage stage(decoder);
    SampleBlock seen;
    int bands = 0;
    // The lambda runs directly inside the emit, so seen and bands are set by the time slotFrame
    // returns. A stage that emitted later would be counted here as giving no band.
    QObject::connect(&stage, &HViewTangoStage::signalBlockReady, [&](const SampleBlock &band) {
        seen = band;
        ++bands;
    });
    stage.slotFrame(frame);
    EXPECT_EQ(bands, 1) << "one band for each frame";
    if (block)
        *block = seen;
    return std::vector<qint16>(seen.samples(), seen.samples() + seen.count());
}

TEST(HViewTangoStageTest, eachBeamGivesItsEchoByLevelOrByDepthOverTheRowsAsked)
{
    struct Case
    {
        const char *what;
        bool resample;
        int rows;
        bool depth;
        std::vector<qint16> band;
    };
    // Row r shows beam r x 2 / rows in whole numbers: of three rows, 0 and 2/3 give beam 0 and 4/3
    // gives beam 1. Beam 0's echo is -90 at sample 2, since 0x7FF2 is a code, and beam 1's is 70
    // at sample 1, hence {2, 1} by depth.
    const Case cases[] = {
        {"a row a beam, the larger magnitude winning and a code passed over", false, 0, false, {-90, 70}},
        {"a row a beam, by depth", false, 0, true, {2, 1}},
        {"two rows a beam", true, 4, false, {-90, -90, 70, 70}},
        {"three rows: beam i x 2 / 3", true, 3, false, {-90, -90, 70}},
        {"one row: the first beam", true, 1, true, {2}},
        {"more beams than rows ask for none", true, 0, false, {}},
    };
    const QByteArray bytes = twoBeamFrame();
    const FrameRecord frame(bytes);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SampleBlock block;
        EXPECT_EQ(bandFor(decoderOf(c.resample, c.rows, c.depth), frame, &block), c.band);
        // With no rows there is no sample to place, and the positions of such a block are left
        // open.
        if (!c.band.empty()) {
            EXPECT_EQ(block.scanPosition(), scanPosition);
            EXPECT_EQ(block.indexPosition(), indexPosition);
        }
    }
}

TEST(HViewTangoStageTest, theStrongestEchoOfALongBeamIsItsFirstSampleOfLargestLevelMagnitude)
{
    // Beams longer than one search block of the stage, filled with small
    // levels, with samples set at some places.
    constexpr qint16 highest = qint16(imageconstants::levelMaximum);
    // Its magnitude, 32768, does not fit a qint16: negated and stored in 16 bits it comes out
    // negative again. It has to be passed over as a code, not compared as a level.
    constexpr qint16 lowestCode = qint16(-32768);
    struct Case
    {
        const char *what;
        int length;
        qint16 fill;
        // Pairs of sample number and value, written over the fill before the frame is built.
        std::vector<std::pair<int, qint16>> set;
        qint16 level;
        qint16 depth;
    };
    // Ties go to the lower sample number whatever the sign: 500 at 200 beats -500 at 900, and -300
    // at 130 beats 300 at 131. A level of -highest still counts as an echo, while -highest - 1 is
    // a code.
    const Case cases[] = {
        {"in the last, shorter block", 300, 3, {{10, 40}, {299, -4000}}, -4000, 299},
        {"a tie between blocks: the first", 1024, -2, {{200, 500}, {900, -500}}, 500, 200},
        {"a tie of both signs in one block: the first", 1024, 1, {{130, -300}, {131, 300}}, -300, 130},
        {"a later block with a larger one", 1024, 0, {{5, 700}, {1023, 701}}, 701, 1023},
        {"the first sample", 256, 7, {{0, -9}}, -9, 0},
        {"codes on both sides passed over, the highest levels kept",
         1024,
         0,
         {{3, qint16(highest + 1)},
          {4, 0x7FFF},
          {5, lowestCode},
          {6, qint16(-highest - 1)},
          {600, qint16(-highest)},
          {1000, highest}},
         qint16(-highest),
         600},
        {"all levels zero", 500, 0, {}, 0, 0},
        {"only codes: no echo", 1024, qint16(highest + 1), {{17, lowestCode}, {800, 0x7FFF}}, noData, noData},
        {"one sample", 1, -6, {}, -6, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Parentheses matter here: they make c.length copies of the fill, where braces would mean
        // a list of two values.
        std::vector<qint16> beam(std::size_t(c.length), c.fill);
        for (const auto &at : c.set)
            beam[std::size_t(at.first)] = at.second;
        // A second, plain beam behind it shows that each beam is searched
        // within its own samples.
        const std::vector<qint16> plain(std::size_t(c.length), 1);
        const QByteArray bytes = testframes::beamFrame({beam, plain});
        const FrameRecord frame(bytes);
        for (const bool depth : {false, true}) {
            FrameDecoder decoder = decoderOf(false, 0, depth);
            // Replaces the 8 set by decoderOf, as the frame now holds two beams of c.length
            // samples.
            decoder.expectedSampleCount = 2 * c.length;
            const qint16 expected = depth ? c.depth : c.level;
            // The plain beam is a tie of ones throughout, so its first sample wins: level 1, depth
            // 0. A search running over from the first beam would show another value in the second
            // row.
            EXPECT_EQ(bandFor(decoder, frame), (std::vector<qint16>{expected, qint16(depth ? 0 : 1)}))
                << (depth ? "by depth" : "by level");
        }
    }
}

TEST(HViewTangoStageTest, theMastersGateChainChoosesTheEchoWhenItsLastGateIsOn)
{
    const QByteArray bytes = twoBeamFrame();
    const FrameRecord frame(bytes);
    GateSettings gate;
    gate.enabled = true;
    gate.windowStart = 0;
    // The window takes in samples 0 and 1 and so leaves out beam 0's strongest, -90 at sample 2.
    // The gate finds 50 at sample 1 instead; beam 1 gives 70 at sample 1 with or without it, so
    // beam 0 tells the two ways apart.
    gate.windowEnd = 1;
    gate.detectionMode = GateSettings::PeakDetection;
    gate.rectified = true;
    for (const bool depth : {false, true}) {
        FrameDecoder decoder = decoderOf(false, 0, depth);
        decoder.gateChainB = {gate};
        const std::vector<qint16> gated = depth ? std::vector<qint16>{1, 1} : std::vector<qint16>{50, 70};
        EXPECT_EQ(bandFor(decoder, frame), gated);
        // The gate stays in the chain and is merely switched off, so the choice rests on the last
        // gate's flag and not on the chain being empty.
        decoder.gateChainB.last().enabled = false;
        const std::vector<qint16> strongest = depth ? std::vector<qint16>{2, 1} : std::vector<qint16>{-90, 70};
        EXPECT_EQ(bandFor(decoder, frame), strongest) << "a master that is no gate leaves the strongest echo";
    }
    FrameDecoder decoder = decoderOf(true, 2, false);
    gate.windowStart = 2;
    gate.windowEnd = 2;
    // Sample 2 holds -90 and 30, both far below this threshold. The result must be no data, not a
    // return to the strongest echo as with a disabled gate.
    gate.threshold = 20000;
    decoder.gateChainB = {gate};
    EXPECT_EQ(bandFor(decoder, frame), (std::vector<qint16>{noData, noData})) << "a gate that finds nothing";
}

TEST(HViewTangoStageTest, aFrameOrGroupThatIsNotThereGivesABandOfNoData)
{
    const QByteArray bytes = twoBeamFrame();
    FrameDecoder decoder = decoderOf(true, 3, false);
    // The band keeps the three rows asked for even without a frame, so its length does not depend
    // on the data.
    EXPECT_EQ(bandFor(decoder, FrameRecord()), (std::vector<qint16>{noData, noData, noData}));
    decoder.groupNumber = 2;
    EXPECT_EQ(bandFor(decoder, FrameRecord(bytes)), (std::vector<qint16>{noData, noData, noData}));
    // Starts from a new decoder, so that the group number set above cannot be the cause of the
    // next result.
    decoder = decoderOf(true, 3, false);
    // The frame still holds 2 x 4 samples; the expected count alone is one too low for them.
    decoder.expectedSampleCount = 7;
    EXPECT_EQ(bandFor(decoder, FrameRecord(bytes)), (std::vector<qint16>{noData, noData, noData}))
        << "a group shorter than its beams";
}

} // namespace tangostagetest
