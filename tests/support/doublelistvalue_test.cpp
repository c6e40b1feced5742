#include "support/doublelistvalue.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>

#include <cmath>

TEST(DoubleListValue, defaultCurveHasNoPointsAndTheDefaultKey)
{
    const DoubleListValue curve;
    EXPECT_TRUE(curve.isEmpty());
    EXPECT_FALSE(curve.hasNonDefaultKey());
    EXPECT_TRUE(DoubleListValue(0.0).hasNonDefaultKey());
    EXPECT_TRUE(DoubleListValue(std::nan("")).hasNonDefaultKey());
}

TEST(DoubleListValue, equalityComparesKeyAndEveryPointExactly)
{
    DoubleListValue a(2.5);
    a.appendPoints({{0, 1}, {10, 0.5}});
    DoubleListValue b(2.5);
    b.append({0, 1});
    EXPECT_NE(a, b);
    b.append({10, 0.5});
    EXPECT_EQ(a, b);
    DoubleListValue reordered(2.5);
    reordered.appendPoints({{10, 0.5}, {0, 1}});
    EXPECT_NE(a, reordered);
    EXPECT_NE(a, DoubleListValue(2.6));
    DoubleListValue nan(std::nan(""));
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
    EXPECT_EQ(bytes.size(), 4 + 2 * 16 + 8);
    DoubleListValue read;
    QDataStream in(bytes);
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(read, curve);
}

TEST(DoubleListValue, stopsReadingWhereTheDataEnd)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(0xFFFFFFFFu) << 1.0 << 2.0; // claims far more points than it holds
    }
    DoubleListValue read;
    QDataStream in(bytes);
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
    EXPECT_EQ(read.points().size(), 1);
}
