// The image of one group a frame: a window onto the frame when the group
// holds what is expected (trimmed when it holds more, null when fewer), the
// fixed layout, the multiplexed images rebuilt row by row with zeros for
// what the recording does not hold, the synchronised image, and no read
// outside the group whatever the settings claim.
#include "document/stages/decodedblock.h"

#include "document/frames/groupheader.h"
#include "document/frames/testframes.h"
#include "document/stages/groupimagestage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using testframes::codedSample;

constexpr qint32 imageScanPosition = 17;
constexpr qint32 imageIndexPosition = 3;
constexpr quint32 perAScan = 4;

QByteArray aScanFrame(quint32 aScans)
{
    return testframes::codedFrame({{0, aScans, perAScan}}, imageScanPosition, imageIndexPosition);
}

// The rows, each A-scan a of the frame's group or zeros (-1).
std::vector<qint16> rowsOf(std::initializer_list<int> aScans)
{
    // -1 stands for a whole row of zeros, so {0, -1, 3} is twelve samples: A-scan 0, four zeros,
    // A-scan 3.
    std::vector<qint16> samples;
    for (int a : aScans) {
        for (quint32 i = 0; i < perAScan; ++i)
            samples.push_back(a < 0 ? qint16(0) : codedSample(0, quint32(a), i));
    }
    return samples;
}

// Needs at least one sample, as pop_back on an empty vector is undefined.
std::vector<qint16> withoutLast(std::vector<qint16> samples)
{
    samples.pop_back();
    return samples;
}

FrameDecoder expecting(qint32 samples)
{
    FrameDecoder d;
    // More than the 12 A-scans of the largest frame here, so the cap cuts nothing unless a test
    // lowers it.
    d.beamCountCap = 64;
    d.expectedSampleCount = samples;
    return d;
}

} // namespace

TEST(GroupImageStageTest, eachLayoutGivesItsImageAndWhatTheGroupDoesNotHoldIsZerosOrNull)
{
    struct Case
    {
        const char *what;
        quint32 aScans;
        // Changes a decoder that already expects exactly what the frame holds, so a case states
        // only how it differs from that.
        std::function<void(FrameDecoder &)> set;
        bool null;
        std::vector<qint16> samples;
        // True where the image is a window onto the frame's own bytes, false where it is a copy, a
        // rebuilt image or null.
        bool intoFrame;
    };
    const auto multiplexed = [](qint32 rows) {
        return [rows](FrameDecoder &d) {
            d.multiplexed = true;
            d.selectedBeamCount = rows;
        };
    };
    const auto selected = [](std::initializer_list<int> list, qint32 first, qint32 rows, qint32 extra) {
        // The bits are copied into a vector because an initializer_list does not own its elements:
        // they would be gone by the time the returned function runs.
        return [bits = std::vector<int>(list), first, rows, extra](FrameDecoder &d) {
            d.multiplexed = true;
            d.selectBeams = true;
            d.firstSelectionBit = first;
            d.selectedBeamCount = rows;
            d.extraScansPerBeam = extra;
            for (int bit : bits)
                d.beamSelection.set(size_t(bit));
        };
    };
    // Contiguous rows start one A-scan more than the row count apart: 3 rows take 0, 4, 8, while 4
    // rows take 0, 5, 10 and 15, the last past the 12 recorded and so zeros. In the selected case
    // rows stand for bits 2, 3 and 4: bit 3 is not set and gives zeros, bit 4 is the second
    // recorded beam, at A-scan 3 with 2 extra scans a beam. From bit 4094, three rows would need
    // bit 4096, and the whole image is null.
    const Case cases[] = {
        {"as many samples as expected", 3, [](FrameDecoder &) {}, false, rowsOf({0, 1, 2}), true},
        {"one more than expected is trimmed", 3, [](FrameDecoder &d) { --d.expectedSampleCount; }, false,
         withoutLast(rowsOf({0, 1, 2})), true},
        {"one fewer than expected", 3, [](FrameDecoder &d) { ++d.expectedSampleCount; }, true, {}, false},
        {"a group past the record's", 3, [](FrameDecoder &d) { d.groupNumber = 1; }, true, {}, false},
        {"fixed layout of 2 rows of 6", 3,
         [](FrameDecoder &d) {
             d.fixedLayout = true;
             d.fixedBeamCount = 2;
             d.fixedSamplesPerBeam = 6;
         },
         false, rowsOf({0, 1, 2}), true},
        {"fixed layout claiming more than the group",
         3,
         [](FrameDecoder &d) {
             d.fixedLayout = true;
             d.fixedBeamCount = 2;
             d.fixedSamplesPerBeam = 7;
         },
         true,
         {},
         false},
        {"contiguous multiplexed, 3 beams: A-scans 0, 4 and 8", 12, multiplexed(3), false, rowsOf({0, 4, 8}), false},
        {"contiguous multiplexed claiming 4 beams of 5 A-scans: the last row is not recorded", 12, multiplexed(4),
         false, rowsOf({0, 5, 10, -1}), false},
        {"selected from bit 2, bits 2 and 4: rows of recorded beams 0 and 1", 12, selected({2, 4}, 2, 3, 2), false,
         rowsOf({0, -1, 3}), false},
        {"selected with more A-scans a beam than recorded", 12, selected({2, 4}, 2, 3, 20), false, rowsOf({0, -1, -1}),
         false},
        {"multiplexed over a group without A-scans", 0, multiplexed(3), true, {}, false},
        {"selected past bit 4095", 12, selected({4095}, 4094, 3, 0), true, {}, false},
        {"multiplexed with fewer samples than expected is still rebuilt", 12,
         [&](FrameDecoder &d) {
             // The expected count of 100 would make a plain image null; the rebuilt one has 3 rows
             // of 4 samples whatever that count says.
             multiplexed(3)(d);
             d.expectedSampleCount = 100;
         },
         false, rowsOf({0, 4, 8}), false},
        {"fixed layout copied", 3,
         [](FrameDecoder &d) {
             d.fixedLayout = true;
             d.fixedBeamCount = 3;
             d.fixedSamplesPerBeam = 4;
             d.copySamples = true;
         },
         false, rowsOf({0, 1, 2}), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FrameDecoder decoder = expecting(qint32(c.aScans * perAScan));
        c.set(decoder);
        const DecodedBlock out = decodedBy<GroupImageStage>(decoder, aScanFrame(c.aScans));
        // A null image is sent too, so the count is one in every case.
        ASSERT_EQ(out.blocks, 1);
        ASSERT_EQ(out.block.isNull(), c.null);
        if (c.null)
            continue;
        EXPECT_EQ(out.samples(), c.samples);
        EXPECT_EQ(out.pointsIntoFrame, c.intoFrame);
        EXPECT_EQ(out.block.scanPosition(), imageScanPosition);
        EXPECT_EQ(out.block.indexPosition(), imageIndexPosition);
    }
}

TEST(GroupImageStageTest, thePlainImageCountsTheGroupsTrailingBytesInItsByteSizeOnly)
{
    QByteArray bytes = aScanFrame(3);
    constexpr quint32 trailing = 6;
    // The header's word and the bytes appended below have to agree on the six bytes that follow
    // the samples.
    testframes::setWord(bytes, GroupHeader::kTrailingBytesOffset, trailing);
    bytes.append(int(trailing), '\0');
    GroupImageStage stage(expecting(12));
    SampleBlock seen;
    QObject::connect(&stage, &GroupImageStage::signalBlockReady, [&](const SampleBlock &b) {
        seen = b;
        EXPECT_EQ(b.count(), 12u);
        // 12 samples of two bytes make 24, and the trailing 6 bring it to 30, while count() stays
        // at 12.
        EXPECT_EQ(b.byteSize(), 24u + trailing);
    });
    stage.slotFrame(FrameRecord(bytes));
    // The checks above run only if a block arrives; without this line a stage that sent nothing
    // would pass.
    EXPECT_FALSE(seen.isNull());
}

TEST(GroupImageStageTest, theSynchronisedImageShiftsEveryCountedBeamAndLeavesTheOthersZeros)
{
    constexpr qint16 u = GroupImageStage::kUncovered;
    const QByteArray bytes = testframes::beamFrame({{0, 0, 90, 0, 0, 0}, {0, 0, 0, 90, 0, 0}, {90, 0, 0, 0, 0, 0}});
    FrameDecoder decoder = expecting(18);
    decoder.alignOnSync = true;
    // Echoes at or above 50 are at 2, 3 and 0, and the target is 3. Beam 0 moves one place later:
    // its first place has no sample and gets kUncovered, and its last sample drops out. Beam 1
    // stays where it is.
    decoder.syncGate = testframes::enabledGate(0, 5, 50);
    decoder.syncGate.targetPosition = 3;
    // Beam 2 is past the cap, so its row stays zeros and its echo of 90 does not appear.
    decoder.beamCountCap = 2;
    const DecodedBlock image = decodedBy<GroupImageStage>(decoder, bytes);
    EXPECT_EQ(image.samples(), (std::vector<qint16>{u, 0, 0, 90, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 0}));

    decoder.expectedSampleCount = 12;
    EXPECT_EQ(decodedBy<GroupImageStage>(decoder, bytes).samples().size(), 12u) << "trimmed to the expected count";
    // Beams have six samples, so the last valid end is 5.
    decoder.syncGate.windowEnd = 7;
    EXPECT_TRUE(decodedBy<GroupImageStage>(decoder, bytes).block.isNull()) << "a window past the beams";
}

TEST(GroupImageStageTest, aWindowThatItsReceiverKeepsStaysOnItsOwnFrameWhileLaterFramesAreDecoded)
{
    // The stage moves its last window onto the next frame: only while no
    // receiver holds it.
    const std::vector<QByteArray> frames = {
        testframes::codedFrame({{0, 3, perAScan}}, 40, 1),
        testframes::codedFrame({{0, 3, perAScan}}, 41, 1),
        testframes::codedFrame({{0, 3, perAScan}}, 42, 1),
    };
    FrameDecoder decoder;
    decoder.expectedSampleCount = 3 * perAScan;
    // Without a receiver that keeps the blocks the stage may reuse its window; with one it has to
    // leave the kept windows alone and use another.
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        const DecodedRun run = decodedRunBy<GroupImageStage>(decoder, frames, keep);
        ASSERT_EQ(run.seen.size(), frames.size());
        for (size_t k = 0; k < frames.size(); ++k) {
            EXPECT_TRUE(run.intoOwnFrame[k]) << "frame " << k;
            EXPECT_EQ(run.seen[k], rowsOf({0, 1, 2})) << "frame " << k;
        }
        if (!keep)
            continue;
        // Read only after all three frames are decoded: a window moved while still held would by
        // now show a later frame's position and samples. The addresses can be compared because the
        // frames stay in place for the whole test.
        for (size_t k = 0; k < frames.size(); ++k) {
            EXPECT_EQ(run.kept[k].scanPosition(), 40 + qint32(k));
            EXPECT_EQ(reinterpret_cast<const char *>(run.kept[k].samples()),
                      FrameRecord(frames[k].constData(), frames[k].size()).findGroup(0).sampleArea())
                << "frame " << k;
        }
    }
}
