/*
 * Checks DoubleListValue, a key with an ordered list of points, as a plain value: its default
 * state, exact comparison, independent copies and its QDataStream form. The stream tests also feed
 * a point count that the data cannot back, once through a device that knows its size and once
 * through one that does not.
 */
#include "support/doublelistvalue.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <algorithm>
#include <cmath>

TEST(DoubleListValue, defaultCurveHasNoPointsAndTheDefaultKey)
{
    const DoubleListValue curve;
    EXPECT_TRUE(curve.isEmpty());
    EXPECT_FALSE(curve.hasNonDefaultKey());
    // 0.0 and NaN both count as keys that were set, so neither can stand for "no key".
    EXPECT_TRUE(DoubleListValue(0.0).hasNonDefaultKey());
    EXPECT_TRUE(DoubleListValue(std::nan("")).hasNonDefaultKey());
}

TEST(DoubleListValue, equalityComparesKeyAndEveryPointExactly)
{
    DoubleListValue a(2.5);
    a.appendPoints({{0, 1}, {10, 0.5}});
    DoubleListValue b(2.5);
    // Points added one at a time must give the same value as the list passed to appendPoints.
    b.append({0, 1});
    EXPECT_NE(a, b);
    b.append({10, 0.5});
    EXPECT_EQ(a, b);
    // The same points in another order make a different curve; nothing sorts them.
    DoubleListValue reordered(2.5);
    reordered.appendPoints({{10, 0.5}, {0, 1}});
    EXPECT_NE(a, reordered);
    EXPECT_NE(a, DoubleListValue(2.6));
    DoubleListValue nan(std::nan(""));
    // NaN differs from itself, so a curve with a NaN key is not even equal to itself.
    EXPECT_NE(nan, nan);
}

TEST(DoubleListValue, copiesAreIndependentValues)
{
    DoubleListValue a(1.0);
    a.append({1, 2});
    DoubleListValue b = a;
    b.clearPoints();
    EXPECT_EQ(a.points().size(), 1);
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(b.key(), 1.0);
}

TEST(DoubleListValue, roundTripsThroughADataStream)
{
    DoubleListValue curve(-0.0);
    curve.appendPoints({{1e-300, -4}, {0.1, 1e300}});
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << curve;
    // A 4-byte count, 16 bytes for each of the two points and 8 for the key: 44 bytes. The count
    // comes first, then the points, then the key.
    EXPECT_EQ(bytes.size(), 4 + 2 * 16 + 8);
    DoubleListValue read;
    QDataStream in(bytes);
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(read, curve);
}

namespace {

// Bytes read as a stream of unknown length, like a socket.
class SequentialCurveBytes : public QIODevice
{
public:
    explicit SequentialCurveBytes(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Hands out no more than what is left; at the end that is 0 bytes, which leaves the reader
        // short.
        const qint64 n = std::min(maxSize, qint64(m_bytes.size()) - m_offset);
        std::copy_n(m_bytes.constData() + m_offset, n, data);
        m_offset += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_offset = 0;
};

} // namespace

// Where the device knows its size, a count beyond it is refused before any
// point is read; elsewhere reading stops where the data end.
TEST(DoubleListValue, aPointCountBeyondTheDataIsRefusedOrReadUpToTheirEnd)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The count asks for about 64 GiB of points at 16 bytes each, but just 16 bytes follow it.
        out << quint32(0xFFFFFFFFu) << 1.0 << 2.0; // claims far more points than it holds
    }
    {
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        QDataStream in(&buffer);
        // Starts with a key and a point of its own, to show that a refused read resets the value
        // to the default instead of leaving the old content.
        DoubleListValue read(3.0);
        read.append({1, 1});
        in >> read;
        EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
        EXPECT_EQ(read, DoubleListValue());
        EXPECT_EQ(buffer.pos(), 4) << "points were read past a refused count";
    }
    {
        SequentialCurveBytes stream(bytes);
        ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
        QDataStream in(&stream);
        DoubleListValue read;
        in >> read;
        EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
        // The one whole point, (1, 2), is kept; the read of the second runs past the end.
        EXPECT_EQ(read.points().size(), 1);
    }
}
