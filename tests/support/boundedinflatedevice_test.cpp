/*
 * Checks that a zlib stream unpacked under a claimed size yields at most that many bytes, and that
 * finish accepts just a sound stream of exactly that size. A table of cases drives one
 * parameterised test: each case opens the device, drains it with read and calls finish last. The
 * compressed data come from constants built once, before the tests run.
 */
#include "support/boundedinflatedevice.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// 200 000 bytes that compress well but not to nothing.
QByteArray inflateTestBytes()
{
    QByteArray bytes;
    // One round of 977 numbers takes 20 + 270 + 3508 = 3798 bytes, so the text repeats about 52
    // times; the last number may overshoot, hence the cut below.
    for (int i = 0; bytes.size() < 200000; ++i)
        bytes += QByteArray::number(i % 977) + ',';
    return bytes.left(200000);
}

// qCompress's stream without its 4-byte length field.
QByteArray zlibStreamOf(const QByteArray &bytes)
{
    return qCompress(bytes).mid(4);
}

struct InflateCase
{
    const char *name;
    QByteArray stream;
    qint64 claim;
    // How much reading everything gives (-1: whatever the damage lets
    // through, within the claim), and what finish says then.
    qint64 readable;
    bool finishes;
};

class BoundedInflateDeviceTest : public testing::TestWithParam<InflateCase>
{
};

// Must stay above kInflateTestStream, which is computed from it: constants of one file are
// initialised in the order written.
const QByteArray kInflateTestBytes = inflateTestBytes();
const QByteArray kInflateTestStream = zlibStreamOf(kInflateTestBytes);

QByteArray damagedInflateStream(QByteArray stream)
{
    // XOR with 0x55 flips four bits, so the byte surely changes; the by-value parameter keeps the
    // shared constant intact.
    stream[stream.size() / 2] = char(stream[stream.size() / 2] ^ 0x55);
    return stream;
}

} // namespace

TEST_P(BoundedInflateDeviceTest, givesNoMoreThanTheClaimAndFinishesOnlyOnAnExactSoundStream)
{
    const InflateCase &c = GetParam();
    BoundedInflateDevice device(c.stream, c.claim);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_EQ(device.size(), c.claim);
    EXPECT_EQ(device.bytesAvailable(), c.claim);
    // Reads of odd sizes cross the device's inflation steps.
    QByteArray read;
    for (;;) {
        const QByteArray piece = device.read(12345);
        if (piece.isEmpty())
            break;
        read += piece;
    }
    EXPECT_LE(read.size(), c.claim);
    if (c.readable >= 0) {
        EXPECT_EQ(read.size(), c.readable);
        EXPECT_EQ(read, kInflateTestBytes.left(int(c.readable)));
    }
    // With a claim of 199999 all claimed bytes read well, yet the stream holds one more, so finish
    // is false.
    EXPECT_EQ(device.finish(), c.finishes);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, BoundedInflateDeviceTest,
    testing::Values(InflateCase{"exact", kInflateTestStream, 200000, 200000, true},
                    InflateCase{"longerThanItsClaim", kInflateTestStream, 100, 100, false},
                    InflateCase{"aByteLongerThanItsClaim", kInflateTestStream, 199999, 199999, false},
                    InflateCase{"shorterThanItsClaim", kInflateTestStream, 200001, 200000, false},
                    InflateCase{"cutShort", kInflateTestStream.left(kInflateTestStream.size() / 2), 200000, -1, false},
                    InflateCase{"damaged", damagedInflateStream(kInflateTestStream), 200000, -1, false},
                    InflateCase{"notAStream", QByteArray("not zlib"), 200000, 0, false}),
    [](const testing::TestParamInfo<InflateCase> &info) { return std::string(info.param.name); });

TEST(BoundedInflateDevice, readsForwardOnly)
{
    BoundedInflateDevice device(kInflateTestStream, 200000);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_EQ(device.read(10), kInflateTestBytes.left(10));
    EXPECT_FALSE(device.seek(0));
    // Position 10 is where the refused seek left the device, so this one moves nothing.
    EXPECT_TRUE(device.seek(10));
    EXPECT_EQ(device.read(10), kInflateTestBytes.mid(10, 10));
}
