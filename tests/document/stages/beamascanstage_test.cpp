// One beam's A-scan out of each frame: plain, fixed, multiplexed contiguous
// and selected, synchronised, copied; and every request the recording cannot
// answer (no such group or beam, a layout that claims more A-scans than the
// group holds, a selection bit past the set) gives a null block rather than
// a read past the group.
#include "document/stages/decodedblock.h"

#include "document/frames/testframes.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/beamascanstage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testframes::codedSample;

constexpr qint32 aScanScanPosition = 23;
constexpr qint32 aScanIndexPosition = 5;
// Twelve A-scans of four samples make 48 samples in group 0; the layouts below are chosen to fit
// into that total or to run past it.
constexpr quint32 aScans = 12;
constexpr quint32 perAScan = 4;

// Twelve A-scans of four samples: sample i of A-scan a holds 100 a + i.
QByteArray twelveAScans()
{
    return testframes::codedFrame({{0, aScans, perAScan}}, aScanScanPosition, aScanIndexPosition);
}

// The expected samples of A-scan a, built by the same coding as the frame, so aScan(2) is 200,
// 201, 202, 203 and a wrong start shows in the first value.
std::vector<qint16> aScan(quint32 a)
{
    std::vector<qint16> samples;
    for (quint32 i = 0; i < perAScan; ++i)
        samples.push_back(codedSample(0, a, i));
    return samples;
}

std::vector<qint16> concatenated(std::vector<qint16> a, const std::vector<qint16> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A multiplexed decoder that finds its beam by rank among the set bits. Each beam takes 1 + extra
// A-scans, so rank 2 with extra 1 starts at A-scan 2 * 2 = 4. The beam index is left for the
// caller to set.
FrameDecoder selected(std::initializer_list<int> bits, qint32 first, qint32 extra)
{
    FrameDecoder d;
    d.multiplexed = true;
    d.selectBeams = true;
    d.firstSelectionBit = first;
    d.extraScansPerBeam = extra;
    for (int bit : bits)
        d.beamSelection.set(size_t(bit));
    return d;
}

} // namespace

TEST(BeamAScanStageTest, eachLayoutDecodesItsBeamAndAnythingTheGroupDoesNotHoldIsANullBlock)
{
    struct Case
    {
        const char *what;
        std::function<void(FrameDecoder &)> set;
        // A null case stops after the null check, so its samples and intoFrame are placeholders
        // that nothing compares.
        bool null;
        std::vector<qint16> samples;
        // True when the block must point at the frame's own bytes, false when it must own its
        // samples; the loop checks both flags, one as the opposite of the other.
        bool intoFrame;
    };
    const Case cases[] = {
        {"plain beam 2", [](FrameDecoder &d) { d.beamIndex = 2; }, false, aScan(2), true},
        {"the group past the record's count", [](FrameDecoder &d) { d.groupNumber = 1; }, true, {}, false},
        {"a beam past the group's", [](FrameDecoder &d) { d.beamIndex = int(aScans); }, true, {}, false},
        {"a negative beam", [](FrameDecoder &d) { d.beamIndex = -1; }, true, {}, false},
        {"fixed layout of rows of 8: row 1 is A-scans 2 and 3",
         [](FrameDecoder &d) {
             // A row of 8 samples spans two A-scans of four, so row 1 starts at sample 8, which is
             // A-scan 2. Six such rows take exactly the 48 samples of the group.
             d.fixedLayout = true;
             d.fixedBeamCount = 6;
             d.fixedSamplesPerBeam = 8;
             d.beamIndex = 1;
         },
         false, concatenated(aScan(2), aScan(3)), true},
        {"fixed layout claiming rows past the group",
         [](FrameDecoder &d) {
             // Eight rows of 8 claim 64 samples where the group has 48; row 6 would start at
             // sample 48, the first one past the end.
             d.fixedLayout = true;
             d.fixedBeamCount = 8;
             d.fixedSamplesPerBeam = 8;
             d.beamIndex = 6;
         },
         true,
         {},
         false},
        {"multiplexed contiguous, 3 beams: beam 2 starts at A-scan 8",
         [](FrameDecoder &d) {
             // The expected start agrees with beam * (count + 1): 2 * 4 = 8.
             d.multiplexed = true;
             d.selectedBeamCount = 3;
             d.beamIndex = 2;
         },
         false, aScan(8), true},
        {"multiplexed contiguous claiming more A-scans than recorded",
         [](FrameDecoder &d) {
             // By the same reckoning beam 2 of 5 starts at 2 * 6 = 12, one past the last A-scan,
             // 11.
             d.multiplexed = true;
             d.selectedBeamCount = 5;
             d.beamIndex = 2;
         },
         true,
         {},
         false},
        {"selected bits 0, 2, 5: beam 5 has rank 2",
         [](FrameDecoder &d) {
             d = selected({0, 2, 5}, 0, 1);
             d.beamIndex = 5;
         },
         false, aScan(4), true},
        {"selected bits 0, 2, 5: beam 3 was not recorded",
         [](FrameDecoder &d) {
             // Bit 3 is clear although the request is valid, so the answer is a line of zeros
             // rather than a null block. No such samples exist in the frame, hence the block owns
             // them.
             d = selected({0, 2, 5}, 0, 1);
             d.beamIndex = 3;
         },
         false, std::vector<qint16>(perAScan, 0), false},
        {"selected with more A-scans a beam than recorded",
         [](FrameDecoder &d) {
             // Six A-scans a beam put rank 2 at A-scan 12, just past the group.
             d = selected({0, 2, 5}, 0, 5);
             d.beamIndex = 5;
         },
         true,
         {},
         false},
        {"ranks count from the first selection bit",
         [](FrameDecoder &d) {
             // Beam 1 counts from bit 3 and so means bit 4. Bit 1 lies before the first selection
             // bit and does not count, which gives rank 1, and 1 * 3 A-scans a beam is A-scan 3.
             d = selected({1, 3, 4}, 3, 2);
             d.beamIndex = 1;
         },
         false, aScan(3), true},
        {"a selection bit at 4096",
         [](FrameDecoder &d) {
             // The first bit 4095 plus beam 1 asks for bit 4096, while the one bit that is set is
             // 4095.
             d = selected({4095}, 4095, 0);
             d.beamIndex = 1;
         },
         true,
         {},
         false},
        {"copied samples",
         [](FrameDecoder &d) {
             d.beamIndex = 7;
             d.copySamples = true;
         },
         false, aScan(7), false},
        {"copied samples of an A-scan beyond the group",
         [](FrameDecoder &d) {
             // Asking for a copy must not get round the range check: the start is again A-scan 12.
             d.multiplexed = true;
             d.selectedBeamCount = 5;
             d.beamIndex = 2;
             d.copySamples = true;
         },
         true,
         {},
         false},
    };
    // Blocks that point into the frame read from this array, so it has to outlive every decoded
    // block below.
    const QByteArray bytes = twelveAScans();
    // The A-scan extraction of the A-scan views finds its beam the same way.
    const auto decodeEach = [&](DecodedBlock (*decode)(const FrameDecoder &, const QByteArray &), const char *stage) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(stage) + ": " + c.what);
            FrameDecoder decoder;
            c.set(decoder);
            const DecodedBlock out = decode(decoder, bytes);
            // A null answer is still one emitted block. A failure here leaves only this lambda, so
            // the other stage's cases still run.
            ASSERT_EQ(out.blocks, 1);
            EXPECT_EQ(out.block.isNull(), c.null);
            if (c.null)
                continue;
            EXPECT_EQ(out.samples(), c.samples);
            EXPECT_EQ(out.pointsIntoFrame, c.intoFrame);
            EXPECT_EQ(out.ownsSamples, !c.intoFrame);
            EXPECT_EQ(out.block.scanPosition(), aScanScanPosition);
            EXPECT_EQ(out.block.indexPosition(), aScanIndexPosition);
        }
    };
    decodeEach(&decodedBy<BeamAScanStage>, "beam A-scan");
    decodeEach(&decodedBy<AScanExtractStage>, "A-scan extraction");
    EXPECT_TRUE(decodedBy<BeamAScanStage>(FrameDecoder(), QByteArray()).block.isNull()) << "no frame";
}

TEST(BeamAScanStageTest, theSynchronisedAScanLandsItsEchoOnTheTargetOrIsNullForAShortBeam)
{
    // Stands in the expected line for positions that no recorded sample reaches after the shift.
    constexpr qint16 u = BeamAScanStage::kUncovered;
    // Beam 0 has no echo, so only beam 1, with its 90 at index 2, can give the expected shift.
    const QByteArray bytes = testframes::beamFrame({{0, 0, 0, 0, 0, 0}, {0, 0, 90, 0, 0, 0}});
    FrameDecoder decoder;
    decoder.beamIndex = 1;
    decoder.alignOnSync = true;
    decoder.syncGate = testframes::enabledGate(0, 5, 50);
    // The echo at index 2 moves to 4, a shift of 2 to the right: positions 0 and 1 stay uncovered,
    // and the last two samples fall off because the line keeps its length of six.
    decoder.syncGate.targetPosition = 4;
    const DecodedBlock shifted = decodedBy<BeamAScanStage>(decoder, bytes);
    EXPECT_EQ(shifted.samples(), (std::vector<qint16>{u, u, 0, 0, 90, 0}));
    EXPECT_TRUE(shifted.ownsSamples);

    // The beam's last index is 5, so a window that ends at 7 cannot be searched whole and the
    // stage gives no line at all.
    decoder.syncGate.windowEnd = 7;
    EXPECT_TRUE(decodedBy<BeamAScanStage>(decoder, bytes).block.isNull()) << "a window past the beam";
    // The window still ends at 7 here, which shows that the gate is ignored once alignment is off.
    decoder.alignOnSync = false;
    EXPECT_EQ(decodedBy<BeamAScanStage>(decoder, bytes).samples(), (std::vector<qint16>{0, 0, 90, 0, 0, 0}))
        << "not aligned: the beam as recorded";
}

TEST(BeamAScanStageTest, aFrameShorterThanItsHeaderClaimsGivesANullBlockAndNoReadPastIt)
{
    QByteArray bytes = twelveAScans();
    // Two bytes are one qint16, so the header still claims 48 samples while 47 are there.
    bytes.chop(2);
    // chop() may leave the removed bytes in the array's allocation, where a read past the end
    // would go unnoticed; the stage therefore gets its bytes from this holder instead.
    const testframes::GuardedBytes guarded(bytes);
    BeamAScanStage stage;
    int nulls = 0;
    // A connection to a lambda without a context object is direct, so the count is up to date as
    // soon as slotFrame returns.
    QObject::connect(&stage, &BeamAScanStage::signalBlockReady, [&](const SampleBlock &b) { nulls += b.isNull(); });
    stage.slotFrame(FrameRecord(guarded.data(), guarded.size()));
    EXPECT_EQ(nulls, 1);
}

TEST(BeamAScanStageTest, aCopyThatItsReceiverKeepsStaysAsItWasWhileLaterFramesAreCopied)
{
    // The stage fills its last copy anew: only while no receiver holds it.
    const std::vector<QByteArray> frames = {
        testframes::codedFrame({{0, aScans, perAScan}}, 60, 2),
        testframes::codedFrame({{0, aScans, perAScan}}, 61, 2),
        testframes::codedFrame({{0, aScans, perAScan}}, 62, 2),
    };
    FrameDecoder decoder;
    decoder.beamIndex = 5;
    decoder.copySamples = true;
    // Run once with a receiver that lets each block go and once with one that holds them all; the
    // decoded values must be the same both ways.
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        const DecodedRun run = decodedRunBy<BeamAScanStage>(decoder, frames, keep);
        ASSERT_EQ(run.seen.size(), frames.size());
        for (size_t k = 0; k < frames.size(); ++k) {
            EXPECT_FALSE(run.intoOwnFrame[k]) << "frame " << k;
            EXPECT_EQ(run.seen[k], aScan(5)) << "frame " << k;
        }
        if (!keep)
            continue;
        for (size_t k = 0; k < frames.size(); ++k) {
            // Had a later frame been written into a held block, its position would have moved on
            // from 60 + k.
            EXPECT_EQ(run.kept[k].scanPosition(), 60 + qint32(k));
            EXPECT_TRUE(run.kept[k].ownsSamples());
            EXPECT_EQ(std::vector<qint16>(run.kept[k].samples(), run.kept[k].samples() + perAScan), aScan(5));
        }
        EXPECT_NE(run.kept[0].samples(), run.kept[1].samples()) << "each kept copy has samples of its own";
    }
}
