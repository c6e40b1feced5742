// The C-scan's decoding stage: one value per beam, what the master's gate
// chain finds on it (the sample at its peak, or in the level mode the span
// from the reference's detection as a level), beams from the lowest x, and
// the codes of no detection and of no data.
#include "views/types/cscangatestage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/sampleblock.h"
#include "document/frames/testframes.h"
#include "document/stages/framedecoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testframes::beamFrame;

// The samples of a block are qint16, so both codes are narrowed to that type before they are
// compared with them.
constexpr qint16 noData = qint16(imageconstants::firstCode);
constexpr qint16 noDetection = qint16(imageconstants::thirdCode);
constexpr qint32 scanPosition = 17;
constexpr qint32 indexPosition = 4;
// Must stay the length of each row in threeBeamFrame: the gates end at samplesPerBeam - 1 and
// spanLevel divides by it.
constexpr int samplesPerBeam = 8;

// Three beams of eight samples, each with one echo and a weaker one after.
QByteArray threeBeamFrame()
{
    // The strong echoes lie at samples 1, 2 and 3 and the weak ones at 5, 6 and 7, so a value or
    // depth from the wrong beam shows up. Beam 1's strong echo is negative, which makes the sign
    // count too.
    return beamFrame({{0, 90, 0, 0, 0, 40, 0, 0}, {0, 0, -70, 0, 0, 0, 30, 0}, {0, 0, 0, 60, 0, 0, 0, 50}},
                     scanPosition, indexPosition);
}

// Rectified, so a threshold is held against the size of a sample: -70 passes a threshold of 10 or
// 35, and the value reported still keeps its sign.
GateSettings gate(qint32 start, qint32 end, qint32 mode, qint16 threshold)
{
    GateSettings settings;
    settings.enabled = true;
    settings.windowStart = start;
    settings.windowEnd = end;
    settings.detectionMode = mode;
    settings.threshold = threshold;
    settings.rectified = true;
    return settings;
}

// A frame that holds the group keeps its positions.
std::vector<qint16> valuesFor(const FrameDecoder &decoder, const FrameRecord &frame, bool hasGroup = true)
{
    CScanGateStage stage(decoder);
    SampleBlock seen;
    int blocks = 0;
    // Connected without a context object, the lambda runs inside slotFrame, so seen and blocks are
    // settled when that call returns.
    QObject::connect(&stage, &CScanGateStage::signalBlockReady, [&](const SampleBlock &block) {
        seen = block;
        ++blocks;
    });
    stage.slotFrame(frame);
    EXPECT_EQ(blocks, 1) << "one block for each frame";
    if (hasGroup) {
        EXPECT_EQ(seen.scanPosition(), scanPosition);
        EXPECT_EQ(seen.indexPosition(), indexPosition);
    }
    // The samples are copied out while seen still holds the block; a block of no samples gives an
    // empty vector.
    return std::vector<qint16>(seen.samples(), seen.samples() + seen.count());
}

qint16 spanLevel(int samples)
{
    // A span of 4 samples out of 8 gives half of kSpanLevel; the cast drops any fraction.
    return qint16(double(samples) / samplesPerBeam * CScanGateStage::kSpanLevel);
}

TEST(CScanGateStageTest, eachBeamHoldsWhatTheMastersChainFindsOnIt)
{
    struct Case
    {
        const char *what;
        QList<GateSettings> reference;
        QList<GateSettings> master;
        bool depth;
        bool reversed;
        std::vector<qint16> values;
    };
    const GateSettings whole = gate(0, samplesPerBeam - 1, GateSettings::PeakDetection, 10);
    const GateSettings late = gate(4, samplesPerBeam - 1, GateSettings::PeakDetection, 10);
    // With threshold 35 the first samples to reach it are the strong echoes, at 1, 2 and 3.
    const GateSettings crossing = gate(0, samplesPerBeam - 1, GateSettings::CrossingDetection, 35);
    const GateSettings high = gate(0, samplesPerBeam - 1, GateSettings::PeakDetection, 80);
    GateSettings off;
    // In the case with a reference, whole finds its peaks at 1, 2 and 3 and late at 5, 6 and 7, so
    // the span is 4 samples on each beam. With the reference off the same master gives 5, 6 and 7.
    const Case cases[] = {
        {"the peak of each beam", {}, {whole}, false, false, {90, -70, 60}},
        {"the later echoes", {}, {late}, false, false, {40, 30, 50}},
        {"from the lowest x", {}, {whole}, false, true, {60, -70, 90}},
        {"a level only beam 0 reaches", {}, {high}, false, false, {90, noDetection, noDetection}},
        {"the depth of the first crossing", {}, {crossing}, true, false, {spanLevel(1), spanLevel(2), spanLevel(3)}},
        {"the depth from the reference's peak",
         {whole},
         {late},
         true,
         false,
         {spanLevel(4), spanLevel(4), spanLevel(4)}},
        {"no reference: from sample 0", {off}, {late}, true, false, {spanLevel(5), spanLevel(6), spanLevel(7)}},
        {"a disabled master", {}, {off}, false, false, {noData, noData, noData}},
        {"no master", {whole}, {}, false, false, {noData, noData, noData}},
    };
    const QByteArray bytes = threeBeamFrame();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new decoder for each case, so no chain or flag is carried over from the case before.
        FrameDecoder decoder;
        decoder.beamCountCap = 3;
        decoder.gateChainA = c.reference;
        decoder.gateChainB = c.master;
        decoder.fillSpanWithLevel = c.depth;
        decoder.reverseBeams = c.reversed;
        EXPECT_EQ(valuesFor(decoder, FrameRecord(bytes)), c.values);
    }
}

TEST(CScanGateStageTest, aFrameWithoutTheGroupHoldsNoDataAndAMissingFrameGivesNoBlock)
{
    FrameDecoder decoder;
    decoder.beamCountCap = 3;
    decoder.gateChainB = {gate(0, samplesPerBeam - 1, GateSettings::PeakDetection, 10)};
    // The frame does not hold this group, yet the three beams of beamCountCap are still filled,
    // each with the code of no data. Its positions are therefore left unchecked.
    decoder.groupNumber = 5;
    const QByteArray bytes = threeBeamFrame();
    EXPECT_EQ(valuesFor(decoder, FrameRecord(bytes), false), std::vector<qint16>(3, noData));
    // An empty record still has to bring one block, as valuesFor counts it, but a block of no
    // samples.
    EXPECT_TRUE(valuesFor(decoder, FrameRecord(), false).empty());
}

} // namespace
