/*
 * Tests reading a frame as a run of group records, each a 256-byte header, 16 bytes per beam and 2
 * bytes per sample, followed by optional trailing bytes. The frames come from codedFrame(), and
 * most tests then overwrite single header words by byte offset before looking a group up again.
 * FrameRecord does the walk and checks sizes against the record, while GroupHeader::at() reads one
 * header directly. The last tests turn to GroupRecordWriter and read its output back through the
 * same classes.
 */
#include "document/frames/testframes.h"

#include "document/frames/framerecord.h"
#include "document/frames/grouprecordwriter.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace testframes;

namespace {

// Samples are 16-bit little-endian, hence the factor of 2. The helper checks no range: beam and
// sample must lie within the group's counts.
qint16 sampleAt(const GroupHeader &group, quint32 beam, quint32 sample)
{
    return qFromLittleEndian<qint16>(group.beamSamples(beam) + 2 * sample);
}

// Every group of the frame found by its number, every beam and sample where
// the coding says, whatever the groups before it hold.
void expectAddressed(const std::vector<GroupShape> &shapes)
{
    // The 77 and -5 are expected back from every group as its scan and index position; the
    // negative one shows that the sign survives.
    const QByteArray bytes = codedFrame(shapes, 77, -5);
    const GuardedBytes guarded(bytes);
    const FrameRecord frame(guarded.data(), guarded.size());
    ASSERT_EQ(frame.groupCount(), shapes.size());
    for (const GroupShape &shape : shapes) {
        SCOPED_TRACE(testing::Message() << "group " << shape.number);
        const GroupHeader group = frame.findGroup(shape.number);
        ASSERT_FALSE(group.isNull());
        EXPECT_EQ(group.groupNumber(), shape.number);
        EXPECT_EQ(group.beamCount(), shape.beams);
        EXPECT_EQ(group.samplesPerBeam(), shape.samplesPerBeam);
        EXPECT_EQ(group.scanPosition(), 77);
        EXPECT_EQ(group.indexPosition(), -5);
        // For 3 beams of 5 samples this is 256 + 48 + 30 = 334 bytes.
        EXPECT_EQ(group.recordSize(), 256u + 16u * shape.beams + 2u * shape.beams * shape.samplesPerBeam);
        for (quint32 b = 0; b < shape.beams; ++b) {
            for (quint32 i = 0; i < shape.samplesPerBeam; ++i)
                ASSERT_EQ(sampleAt(group, b, i), codedSample(shape.number, b, i)) << "beam " << b << " sample " << i;
        }
    }
}

} // namespace

TEST(FrameRecord, groupsBeamsAndSamplesAreAddressedInFramesOfSeveralGroups)
{
    // The shapes sit at the edges of the coding. A group without beams still takes 256 bytes and
    // must not stop the walk, 2047 is the largest beam count the 11 bits of the short form hold
    // and 2048 the first beyond it, and eight groups are the most a frame may have.
    const std::vector<std::vector<GroupShape>> frames = {
        {{0, 1, 8}},
        {{0, 3, 5}, {1, 1, 7}, {2, 4, 2}},
        {{0, 0, 0}, {1, 2, 3}},
        {{0, 64, 16}, {1, 2047, 1}, {2, 2048, 2}},
        {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 5, 9}},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        expectAddressed(frames[f]);
    }
}

TEST(FrameRecord, theShortFormCountsWhenTheLongFormIsNotSet)
{
    QByteArray bytes = codedFrame({{0, 64, 4}});
    // The word at 56 is the long form of the beam count. Both 0 and kNotSet mean that the low 11
    // bits of the word at 16 count instead.
    for (quint32 longForm : {0u, GroupHeader::kNotSet}) {
        setWord(bytes, 56, longForm);
        EXPECT_EQ(FrameRecord(bytes).findGroup(0).beamCount(), 64u);
    }
    // The short form's bits 11 and above are the group number, not beams.
    setWord(bytes, 16, 64u | (1u << 11));
    // Group 1 can be found only if the count is at least 2. The word at 56 still holds kNotSet
    // from the last pass of the loop, so the short form stays in force.
    setWord(bytes, 4, 2);
    const GroupHeader group = FrameRecord(bytes).findGroup(1);
    ASSERT_FALSE(group.isNull());
    EXPECT_EQ(group.beamCount(), 64u);
    EXPECT_EQ(group.groupNumber(), 1u);
}

TEST(FrameRecord, subSamplingDividesThePointCount)
{
    struct Case
    {
        quint32 factorBits;
        quint32 pointCount;
        quint32 factor;
        quint32 samples;
    };
    // The stored bits are one less than the factor, and the division rounds down: bits 0xff give
    // 256 and 1000 / 256 = 3, bits 2 give 3 and 1000 / 3 = 333.
    const Case cases[] = {{0, 1000, 1, 1000}, {0xff, 1000, 256, 3}, {2, 1000, 3, 333}, {1, 7, 2, 3}};
    for (const Case &c : cases) {
        QByteArray bytes = codedFrame({{0, 1, 0}});
        // Bit 0 of the word is the writer's status bit and stays.
        setWord(bytes, 20, (c.factorBits << 7) | 1u);
        GroupRecordWriter::setPointCount(bytes.data(), c.pointCount);
        // The record has no sample bytes although its header now claims up to 1000 points. The
        // header is therefore read directly, since findGroup() refuses a group larger than its
        // record.
        const GroupHeader group = GroupHeader::at(bytes.constData(), bytes.size());
        EXPECT_EQ(group.subSamplingFactor(), c.factor) << c.factorBits;
        EXPECT_EQ(group.samplesPerBeam(), c.samples) << c.factorBits;
    }
}

TEST(FrameRecord, trailingBytesPlaceTheNextGroup)
{
    // This record takes 256 + 2 * 16 + 2 * 6 = 300 bytes, so with 12 trailing bytes the next
    // header starts at 312.
    QByteArray bytes = codedFrame({{0, 2, 3}});
    const int firstSize = bytes.size();
    setWord(bytes, 72, GroupHeader::kNotSet);
    EXPECT_EQ(GroupHeader::at(bytes.constData(), bytes.size()).trailingBytes(), 0u);

    setWord(bytes, 72, 12);
    setWord(bytes, 4, 2);
    bytes.append(QByteArray(12, '\x5a'));
    const QByteArray second = codedFrame({{1, 1, 4}});
    bytes.append(second);
    // The second record was coded as a frame of its own with a count of 1. Its count word has to
    // agree with the first group's, as the walk reads the count of the groups it passes.
    setWord(bytes, firstSize + 12 + 4, 2);
    const FrameRecord frame(bytes);
    const GroupHeader group = frame.findGroup(1);
    ASSERT_FALSE(group.isNull());
    EXPECT_EQ(group.data(), bytes.constData() + firstSize + 12);
    // After 12 trailing bytes the next group's samples lie at an even
    // address again; after 13 they would not.
    EXPECT_EQ(qFromLittleEndian<qint16>(group.beamSamples(0) + 6), codedSample(1, 0, 3));
}

TEST(FrameRecord, theWalkFindsTheFirstGroupNotBelowTheNumber)
{
    // The numbers are 0, 2 and 3 with a count of 3. Asking for 1 yields group 2, the next one up,
    // while 3 is not below the count and finds nothing although a record bears that number.
    QByteArray bytes = codedFrame({{0, 1, 2}, {2, 1, 2}, {3, 1, 2}});
    const FrameRecord frame(bytes);
    EXPECT_EQ(frame.findGroup(0).groupNumber(), 0u);
    EXPECT_EQ(frame.findGroup(1).groupNumber(), 2u);
    EXPECT_EQ(frame.findGroup(2).groupNumber(), 2u);
    EXPECT_TRUE(frame.findGroup(3).isNull());

    // Numbers that run out before the group count: the walk stops at the
    // group that claims to be the last.
    QByteArray early = codedFrame({{0, 1, 2}, {1, 1, 2}, {2, 1, 2}});
    const int secondHeader = 256 + 16 + 4;
    EXPECT_FALSE(FrameRecord(early).findGroup(2).isNull());
    // The second group, number 1, now claims a count of 2 and so to be the last. Group 2 is no
    // longer reached, even though its bytes still follow.
    setWord(early, secondHeader + 4, 2);
    EXPECT_TRUE(FrameRecord(early).findGroup(2).isNull());
}

TEST(FrameRecord, aGroupCountOutsideOneToEightFindsNoGroup)
{
    for (quint32 count : {0u, 9u, 0xffffffffu}) {
        QByteArray bytes = codedFrame({{0, 1, 2}});
        setWord(bytes, 4, count);
        EXPECT_TRUE(FrameRecord(bytes).findGroup(0).isNull()) << count;
        EXPECT_FALSE(FrameRecord(bytes).hasValidGroupCount()) << count;
    }
    EXPECT_TRUE(FrameRecord().findGroup(0).isNull());
    // One byte less than a header. The buffer of ones below has a nonzero count word, yet the
    // count reads as 0 because the record is too short to be read at all.
    EXPECT_TRUE(FrameRecord(QByteArray(255, '\0')).findGroup(0).isNull());
    EXPECT_EQ(FrameRecord(QByteArray(255, '\1')).groupCount(), 0u);
}

TEST(FrameRecord, headersClaimingMoreThanTheRecordHoldsAreRefusedWithoutReadingPastIt)
{
    // The groups take 334 and 256 + 32 + 16 = 304 bytes, 638 together.
    const QByteArray whole = codedFrame({{0, 3, 5}, {1, 2, 4}});
    const int firstSize = 256 + 3 * 16 + 2 * 15;
    struct Case
    {
        const char *what;
        int offset; // -1: cut the record instead
        quint32 value;
        quint32 missingGroup;
    };
    // Each case names the first group that no longer fits. Cutting 314 bytes leaves 324 of the 334
    // that group 0 needs. A third beam makes group 1 claim 328 bytes where 304 remain. With 300
    // trailing bytes the second header would start at 634, four bytes before the end. The
    // 4000000000 beams need more bytes for their headers than 32 bits can count, so the size must
    // not be computed in 32 bits.
    const Case cases[] = {
        {"the record cut one byte short", -1, 1, 1},
        {"the record cut inside the first group", -1, quint32(whole.size() - firstSize + 10), 0},
        {"more beams in the long form", 56, 4000000000u, 0},
        {"more beams in the second group", firstSize + 56, 3, 1},
        {"more points", 28, 0x1fffff, 0},
        {"trailing bytes beyond the end", 72, 0x7fffffff, 0},
        {"trailing bytes of the first group hide the second", 72, 300, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = whole;
        if (c.offset < 0)
            bytes.chop(int(c.value));
        else
            setWord(bytes, c.offset, c.value);
        const GuardedBytes guarded(bytes);
        const FrameRecord frame(guarded.data(), guarded.size());
        EXPECT_TRUE(frame.findGroup(c.missingGroup).isNull());
    }
}

TEST(FrameRecord, theUsedSizeEndsWithTheLastGroupOrIsRefused)
{
    const QByteArray whole = codedFrame({{0, 3, 5}, {1, 2, 4}});
    const int firstSize = 256 + 3 * 16 + 2 * 15;
    const int secondHeader = firstSize;
    struct Case
    {
        const char *what;
        int offset; // -1: append bytes, -2: cut bytes
        quint32 value;
        // Signed, because -1 stands for a refused record.
        qint64 expected;
    };
    // The first case writes to the word at 0, which has no part in the walk. A count of 1 ends the
    // used size at 334 and leaves the second group out. With a count of 3 in the first header the
    // second still says 2, and no third group follows.
    const Case cases[] = {
        {"the groups as written", 0, 2, whole.size()},
        {"bytes after the last group are not used", -1, 40, whole.size()},
        {"one group of a count of one", 4, 1, firstSize},
        {"a count of none", 4, 0, -1},
        {"a count beyond eight", 4, 9, -1},
        {"the last group cut one byte short", -2, 1, -1},
        {"the last group numbered beyond the count", secondHeader + 16, (5u << 11) | 2u, -1},
        {"the walk running out before the count", 4, 3, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = whole;
        if (c.offset == -1)
            bytes.append(QByteArray(int(c.value), '\x55'));
        else if (c.offset == -2)
            bytes.chop(int(c.value));
        else
            setWord(bytes, c.offset, c.value);
        const GuardedBytes guarded(bytes);
        EXPECT_EQ(FrameRecord(guarded.data(), guarded.size()).usedSize(), c.expected);
    }
    EXPECT_EQ(FrameRecord().usedSize(), -1);
}

TEST(FrameRecord, rewritingThePointCountKeepsTheOtherBitsOfItsWord)
{
    QByteArray bytes = codedFrame({{0, 1, 4}});
    // The count occupies the low 21 bits; the 11 above are all set so that any loss shows.
    setWord(bytes, 28, 0xffe00000u | 4u);
    GroupRecordWriter::setPointCount(bytes.data(), 1000);
    EXPECT_EQ(word(bytes, 28), 0xffe00000u | 1000u);
    EXPECT_EQ(GroupHeader::at(bytes.constData(), bytes.size()).pointCount(), 1000u);
}

TEST(GroupRecordWriter, newGroupRecordsCarryTheFrameValueAndTheWritersMarks)
{
    QByteArray frame = codedFrame({{0, 1, 2}});
    // The two top bits are set on purpose: the appended group must take over 0x12345 without them.
    setWord(frame, 0, 0xc0000000u | 0x12345u);
    setWord(frame, 4, 2);
    GroupRecordWriter::Group second;
    second.groupNumber = 1;
    second.groupCount = 2;
    // Too many beams for the 11-bit short form, so the long form at 56 has to carry the count.
    second.beamCount = 3000;
    second.samplesPerBeam = 1;
    // The writer receives a bare pointer, so the buffer must hold beams times samples per beam,
    // here 3000 * 1.
    const std::vector<qint16> samples(3000, 7);
    // Taken before the append, because the frame grows by the new record: 256 + 48000 + 6000 =
    // 54256 bytes.
    const int start = frame.size();
    GroupRecordWriter::append(frame, second, samples.data());
    EXPECT_EQ(word(frame, start), 0x12345u);
    EXPECT_EQ(word(frame, start + 20) & 3u, 1u);
    EXPECT_EQ(frame.at(start + 48), 1);
    EXPECT_EQ(word(frame, start + 56), 3000u);
    EXPECT_EQ(word(frame, start + 72), 0u);
    const GroupHeader group = FrameRecord(frame).findGroup(1);
    ASSERT_FALSE(group.isNull());
    EXPECT_EQ(group.beamCount(), 3000u);
    EXPECT_EQ(group.recordSize(), quint64(frame.size() - start));
}
