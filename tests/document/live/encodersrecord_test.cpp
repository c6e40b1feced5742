// The encoders record an instrument is configured with: 55 zero bytes for
// encoders that are not encoded, the scan axis alone for one axis, the index
// axis after it for two (taking the scan axis's encoder when it has none of
// its own), lengths in instrument units rounded half away from zero.
#include "document/live/encodersrecord.h"
#include "document/live/instrumentunits.h"

#include "config/encoders/encodersfixture.h"

#include <QByteArray>
#include <QtEndian>

namespace {

using hmi::param::ParamLocker;

// Reads four bytes at any offset, aligned or not, as the index axis fields start at odd offsets
// such as 0x1f. The offset is not checked, so the record must be long enough.
qint32 recordInt(const QByteArray &record, int offset)
{
    return qFromLittleEndian<qint32>(record.constData() + offset);
}

double recordDouble(const QByteArray &record, int offset)
{
    return qFromLittleEndian<double>(record.constData() + offset);
}

class EncodersRecordTest : public EncodersFixture
{
protected:
    // The type is committed first because it decides whether resolution and inversion can be set
    // at all. A failed assertion leaves only this helper, not the test that called it.
    void shape(EncoderAxisConfig &axis, int type, double resolution, double start, double step, double reset,
               bool invert)
    {
        // An axis without an encoder of its own offers neither resolution
        // nor inversion.
        ASSERT_TRUE(commit(axis.type(), ThreeWayChoiceT(type)));
        if (type != 2) {
            ASSERT_TRUE(commit(axis.resolution(), resolution));
            ASSERT_TRUE(commit(axis.invert(), invert));
        }
        ASSERT_TRUE(commit(axis.start(), start));
        ASSERT_TRUE(commit(axis.step(), step));
        ASSERT_TRUE(commit(axis.resetPosition(), reset));
    }

    QByteArray record(bool flag, bool *encoded = nullptr)
    {
        // Starts with foreign content, so a conversion that appended to the array instead of
        // replacing it would show in size and bytes.
        QByteArray bytes("left over");
        const bool result = EncodersRecord::convertEncodersForInstrument(bytes, *encoders, flag);
        if (encoded)
            *encoded = result;
        return bytes;
    }
};

TEST_F(EncodersRecordTest, encodersThatAreNotEncodedGiveZeros)
{
    setSetup(0);
    // Preset to the opposite of the expected result, so the false must come from the conversion.
    // The record is all zeros even though the caller's flag is set.
    bool encoded = true;
    EXPECT_EQ(record(true, &encoded), QByteArray(EncodersRecord::kSize, '\0'));
    EXPECT_FALSE(encoded);
}

TEST_F(EncodersRecordTest, oneAxisFillsTheScanAxisFieldsOnly)
{
    setSetup(1);
    shape(*encoders->scanAxis(), 1, 4.0, 12.5, 2.0, -3.25, true);
    // The index axis gets values of its own, so the zeros from 0x1c onwards show that one-axis
    // encoding leaves it out rather than that it was empty.
    shape(*encoders->indexAxis(), 1, 8.0, 7.0, 1.0, 2.0, true);
    bool encoded = false;
    const QByteArray bytes = record(false, &encoded);
    ASSERT_EQ(bytes.size(), EncodersRecord::kSize);
    EXPECT_TRUE(encoded);
    const double factor = InstrumentUnits::kEncoderUnitFactor;
    EXPECT_EQ(bytes.at(0), 1);
    EXPECT_EQ(bytes.at(1), 1);
    EXPECT_EQ(bytes.at(2), 0) << "the caller's flag";
    EXPECT_EQ(bytes.at(3), 1) << "inverted";
    EXPECT_EQ(recordInt(bytes, 0x04), 1);
    // The record holds the length of one count, the reciprocal of the resolution: 4.0 gives 0.25,
    // then scaled to instrument units.
    EXPECT_DOUBLE_EQ(recordDouble(bytes, 0x08), 0.25 * factor);
    EXPECT_EQ(recordInt(bytes, 0x10), qRound(-3.25 * factor));
    EXPECT_EQ(recordInt(bytes, 0x14), qRound(12.5 * factor));
    EXPECT_EQ(recordInt(bytes, 0x18), qRound(2.0 * factor));
    EXPECT_EQ(bytes.mid(0x1c), QByteArray(EncodersRecord::kSize - 0x1c, '\0')) << "no index axis";
    EXPECT_EQ(record(true).at(2), 1);
}

TEST_F(EncodersRecordTest, twoAxesAddTheIndexAxisWhichMayFollowTheScanAxisEncoder)
{
    setSetup(2);
    shape(*encoders->scanAxis(), 1, 2.0, 0.0, 1.0, 0.0, false);
    struct Case
    {
        int indexType;
        qint32 expectedType;
        double expectedCountLength;
    };
    const double factor = InstrumentUnits::kEncoderUnitFactor;
    // Type 2 takes over the scan axis's type, here 1, with a count length of 0.0. Type 0 stays 0
    // and uses its own resolution of 8.0, giving 0.125.
    const Case cases[] = {{2, 1, 0.0}, {0, 0, 0.125 * factor}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.indexType);
        shape(*encoders->indexAxis(), c.indexType, 8.0, -4.0, 0.5, 1.5, c.indexType != 2);
        const QByteArray bytes = record(true);
        // The index axis fields start at 0x1c, right after the scan axis step at 0x18, and the
        // last one at 0x33 ends the 55 bytes.
        EXPECT_EQ(bytes.at(0x1c), 1);
        EXPECT_EQ(bytes.at(0x1d), 0);
        EXPECT_EQ(bytes.at(0x1e), c.indexType != 2 ? 1 : 0);
        EXPECT_EQ(recordInt(bytes, 0x1f), c.expectedType);
        EXPECT_DOUBLE_EQ(recordDouble(bytes, 0x23), c.expectedCountLength);
        EXPECT_EQ(recordInt(bytes, 0x2b), qRound(1.5 * factor));
        EXPECT_EQ(recordInt(bytes, 0x2f), qRound(-4.0 * factor));
        EXPECT_EQ(recordInt(bytes, 0x33), qRound(0.5 * factor));
    }
}

TEST(EncodersRecordUnits, halvesRoundAwayFromZeroAndTheRangeIsClamped)
{
    const double unit = 1.0 / InstrumentUnits::kEncoderUnitFactor;
    struct Case
    {
        double units;
        int expected;
    };
    // Each value is a number of instrument units, turned into a length by the unit above: -2.5
    // units give -3, not -2. The lowest int is written as a difference because 2147483648 does not
    // fit an int literal.
    const Case cases[] = {
        {-2.5, -3}, {2.5, 3}, {-2.4, -2}, {0.5, 1}, {-0.5, -1}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
    for (const Case &c : cases)
        EXPECT_EQ(EncodersRecord::toInstrumentUnits(c.units * unit), c.expected) << c.units;
    // NaN has no place in the range to be clamped to and gives 0.
    EXPECT_EQ(EncodersRecord::toInstrumentUnits(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(EncodersRecordUnits, theEncodedFlagRecordCarriesOnlyItsFirstByte)
{
    for (bool encoded : {false, true}) {
        // The flag record has the full size of an encoders record, with zeros after the first
        // byte.
        QByteArray expected(EncodersRecord::kSize, '\0');
        expected[0] = char(encoded);
        EXPECT_EQ(EncodersRecord::encodedFlagRecord(encoded), expected);
    }
}

} // namespace
