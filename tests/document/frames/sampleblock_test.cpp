/*
 * Checks who owns the memory behind a SampleBlock and when it is copied, then how FrameSampleList
 * picks a peak from listed positions. A block either points into a frame's bytes or owns its
 * samples; copies share them until one is written, and detach cuts the tie to the frame. The byte
 * arrays built by littleEndian stand for frames, so a test can compare addresses, shift the bytes
 * to an odd address or wipe them afterwards.
 */
#include "document/frames/testframes.h"

#include "document/frames/framesamplelist.h"
#include "document/frames/sampleblock.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <vector>

using namespace testframes;

namespace {

// Writes two bytes per sample in a fixed order, so the bytes do not depend on the host.
QByteArray littleEndian(const std::vector<qint16> &samples)
{
    QByteArray bytes(int(samples.size() * 2), '\0');
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples[i], bytes.data() + 2 * i);
    return bytes;
}

} // namespace

TEST(SampleBlock, aBlockOverAFramePointsIntoItAndWritingNeverChangesTheFrame)
{
    const QByteArray frame = littleEndian({1, 2, 3, 4});
    const SampleBlock view = SampleBlock::pointingInto(frame.constData(), 4, 12, 34);
    // Equal addresses prove that nothing was copied, so the frame has to outlive this block.
    EXPECT_EQ(static_cast<const void *>(view.samples()), static_cast<const void *>(frame.constData()));
    EXPECT_FALSE(view.ownsSamples());
    EXPECT_EQ(view.byteSize(), 8u);
    EXPECT_EQ(view.scanPosition(), 12);
    EXPECT_EQ(view.indexPosition(), 34);

    // Written through its only handle, the block still takes samples of its own.
    SampleBlock written = SampleBlock::pointingInto(frame.constData(), 4, 0, 0);
    // Being the only handle is not enough to write in place: the samples still belong to the
    // frame, so the write goes to a copy.
    written.mutableSamples()[0] = 99;
    EXPECT_EQ(samplesOf(written), (std::vector<qint16>{99, 2, 3, 4}));
    EXPECT_EQ(qFromLittleEndian<qint16>(frame.constData()), 1);
    EXPECT_EQ(samplesOf(view), (std::vector<qint16>{1, 2, 3, 4}));
}

TEST(SampleBlock, aCopyIsWrittenApartFromTheBlockItCameFrom)
{
    SampleBlock original = blockOf({5, 6, 7});
    // Set before the copy is made, so that the table is seen to travel with it: sample 1 maps to 4
    // and the others to 0.
    original.setSourceIndex(4, 1);
    SampleBlock copy = original;
    EXPECT_TRUE(original.isShared());
    EXPECT_EQ(copy.samples(), original.samples());
    copy.mutableSamples()[2] = -1;
    EXPECT_EQ(samplesOf(original), (std::vector<qint16>{5, 6, 7}));
    EXPECT_EQ(samplesOf(copy), (std::vector<qint16>{5, 6, -1}));
    EXPECT_EQ(copy.sourceIndices(), (QVector<qint32>{0, 4, 0}));
    // Decode details part in the same way as samples; the original keeps its defaults.
    copy.setDecodeInfo({1, 2, 3, 4, 5, 6}, false);
    EXPECT_TRUE(original.decodeFlag());
    EXPECT_EQ(original.decodeInfo()[0], 0);
}

TEST(SampleBlock, detachKeepsTheSamplesAfterTheFrameIsGone)
{
    SampleBlock kept;
    {
        QByteArray frame = littleEndian({8, 9});
        kept = SampleBlock::pointingInto(frame.constData(), 2, 0, 0);
        // Must come before the frame is wiped and destroyed; a block still pointing there would
        // read freed memory below.
        kept.detach();
        frame.fill('\0');
    }
    EXPECT_TRUE(kept.ownsSamples());
    EXPECT_EQ(samplesOf(kept), (std::vector<qint16>{8, 9}));
}

TEST(SampleBlock, samplesAtAnOddAddressAreCopiedAsSamples)
{
    QByteArray bytes(1, '\0');
    bytes.append(littleEndian({-300, 300}));
    // A qint16 may not be read through an odd address, so the block copies the bytes at once
    // instead of pointing at them.
    const SampleBlock block = SampleBlock::pointingInto(bytes.constData() + 1, 2, 0, 0);
    EXPECT_TRUE(block.ownsSamples());
    EXPECT_EQ(samplesOf(block), (std::vector<qint16>{-300, 300}));
}

TEST(SampleBlock, tableSettersSizeTheTableAndIgnoreIndexesOutsideTheSamples)
{
    SampleBlock block = blockOf({1, 2});
    // The value comes first, the sample index second. The first valid call sizes the table to the
    // sample count and fills the rest with zeros.
    block.setAuxIndex(7, 0);
    block.setSourcePair(3, 4, 1);
    block.setSourceIndex(9, 2);
    // Index 2 equals the count and -1 lies before the start; both calls are dropped before the
    // table is even created, which is why it is still empty below.
    block.setSourceIndex(9, -1);
    EXPECT_EQ(block.auxIndices(), (QVector<qint32>{7, 0}));
    EXPECT_EQ(block.sourcePairs(), (QVector<QPair<qint32, qint32>>{{0, 0}, {3, 4}}));
    EXPECT_TRUE(block.sourceIndices().isEmpty());
}

TEST(SampleBlock, aRefillFromBytesCopiesThemIntoTheBlocksOwnMemoryUnlessAnotherHolderOrItsOwnSamplesStandInTheWay)
{
    const QByteArray frame = QByteArray(1, '\0') + littleEndian({5, -6, 7, -8});
    const char *odd = frame.constData() + 1;
    SampleBlock block = SampleBlock::owning(4, 0, 0, 0);
    // Gives the old contents a table entry that the refill has to clear.
    block.setSourceIndex(9, 1);
    const qint16 *memory = block.samples();
    ASSERT_TRUE(block.refillWithBytes(odd, 4, 3, -2));
    EXPECT_EQ(std::vector<qint16>(block.samples(), block.samples() + 4), (std::vector<qint16>{5, -6, 7, -8}));
    EXPECT_EQ(block.samples(), memory) << "a refill of the same size keeps the memory";
    EXPECT_TRUE(block.ownsSamples());
    EXPECT_EQ(block.scanPosition(), 3);
    EXPECT_EQ(block.indexPosition(), -2);
    EXPECT_TRUE(block.sourceIndices().isEmpty()) << "the tables start anew";

    const struct
    {
        const char *what;
        bool shared;
        int ownOffset;
    } refused[] = {{"another holder", true, -1}, {"its own samples", false, 1}};
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        SampleBlock target = SampleBlock::owning(4, 1, 0, 0);
        // Named so that the second handle lives through the whole row and keeps the samples shared
        // during the refill.
        const SampleBlock holder = c.shared ? target : SampleBlock();
        // In the second row the source starts one byte into the target's own memory, so copying
        // would read bytes that it is overwriting.
        const char *bytes = c.ownOffset < 0 ? odd : reinterpret_cast<const char *>(target.samples()) + c.ownOffset;
        // Refusal changes nothing: the four ones stay and the position remains 0, not 7.
        EXPECT_FALSE(target.refillWithBytes(bytes, 3, 7, 7));
        EXPECT_EQ(std::vector<qint16>(target.samples(), target.samples() + 4), (std::vector<qint16>(4, 1)));
        EXPECT_EQ(target.scanPosition(), 0);
    }
    EXPECT_FALSE(SampleBlock().refillWithBytes(odd, 4, 0, 0)) << "a null block";
}

TEST(FrameSampleList, thePeakIsTheFirstStrongestSampleAndStopsAtASaturatedOne)
{
    const SampleBlock block = blockOf({10, -40, 40, 32000, 32760, 32767, 5});
    // Strength is the magnitude, but the signed value is returned. The 40 at index 2 only equals
    // the -40 before it and does not replace it.
    const SamplePeak first = FrameSampleList({{0, 0}, {1, 0}, {2, 0}}).peak(block);
    EXPECT_EQ(first.value, -40);
    EXPECT_EQ(first.index, 1);
    // 32000 is still an ordinary sample; 32760 ends the search, so the larger 32767 after it is
    // not taken.
    const SamplePeak saturated = FrameSampleList({{3, 0}, {4, 0}, {5, 0}}).peak(block);
    EXPECT_EQ(saturated.value, 32760);
    EXPECT_EQ(saturated.index, 4);
    // Positions outside the block are skipped; none at all gives 0, 0.
    const SamplePeak outside = FrameSampleList({{7, 0}, {-1, 0}}).peak(block);
    EXPECT_EQ(outside.value, 0);
    EXPECT_EQ(outside.index, 0);
    EXPECT_EQ(FrameSampleList({{0, 0}}).peak(SampleBlock()).index, 0);
    // A list within the block up to its last sample is read whole; one that
    // reaches one past it skips that position alone.
    const struct
    {
        QVector<QPair<qint32, qint32>> positions;
        qint16 value;
        qint32 index;
    } cases[] = {
        {{{6, 0}, {2, 0}}, 40, 2},
        {{{2, 0}, {7, 0}, {6, 0}}, 40, 2},
        {{{7, 0}}, 0, 0},
        {{{7, 0}, {6, 0}}, 5, 6},
    };
    // In the second row position 7 equals the count and is skipped, yet the list is read on to 6,
    // whose 5 does not beat 40.
    for (const auto &c : cases) {
        const SamplePeak peak = FrameSampleList(c.positions).peak(block);
        EXPECT_EQ(peak.value, c.value) << c.positions.size();
        EXPECT_EQ(peak.index, c.index) << c.positions.size();
    }
}

TEST(FrameSampleList, peakWithOffsetsReadsShiftedPositionsInsideTheirBeam)
{
    // Two beams of four samples.
    const SampleBlock block = blockOf({1, 2, 3, 90, 5, 6, 70, 8});
    const FrameSampleList list({{1, 0}, {4, 0}});
    // Beam 0 shifted by 2 reads sample 3 (90), beam 1 by 2 reads sample 6.
    const SamplePeak shifted = list.peakWithOffsets(block, {2, 2}, 4);
    EXPECT_EQ(shifted.value, 90);
    // The index is the listed position, not the shifted one: 90 was read at sample 3 and is
    // reported under position 1.
    EXPECT_EQ(shifted.index, 1);
    // A shift that leaves beam 0 skips the position; beam 1 has no offset.
    const SamplePeak skipped = list.peakWithOffsets(block, {3}, 4);
    EXPECT_EQ(skipped.value, 5);
    EXPECT_EQ(skipped.index, 4);
}
