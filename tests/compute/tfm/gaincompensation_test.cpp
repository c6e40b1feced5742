// The gain a TFM image column takes with depth: its gain points read from
// the bytes the configuration stores, the gain between and around them, and
// the matrix of linear factors of every pixel.

#include "compute/tfm/gaincompensation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace {

struct Point
{
    // The row at which the gain applies; tableBytes keeps its low 21 bits.
    quint32 position;
    // In tenths of a decibel, from -1024 to 1023: 200 is 20 dB, a factor of 10.
    int gain;
    bool valid = true;
};

// One column's table as the configuration stores it; points not given are
// unused, and the bytes the reading skips hold noise.
QByteArray tableBytes(std::initializer_list<Point> points)
{
    QByteArray bytes(GainPointTable::byteSize, char(0));
    for (int i = 0; i < GainPointTable::pointCount; ++i)
        bytes[i * GainPoint::byteSize + 7] = char(0x5a);
    int i = 0;
    for (const Point &point : points) {
        // The position fills the low 21 bits and the gain the top 11 in two's complement. For
        // {0x1ffffe, -1} the gain bits are 0x7ff and the word is 0xfffffffe, so a reader must
        // extend the sign without letting the position's bits spill into the gain.
        const quint32 word = (point.position & 0x1fffff) | (quint32(point.gain) & 0x7ff) << 21;
        char *at = bytes.data() + i++ * GainPoint::byteSize;
        // Written low byte first by shifting, so the bytes do not depend on the machine's own
        // order.
        for (int b = 0; b < 4; ++b)
            at[b] = char(word >> (8 * b));
        at[4] = point.valid ? char(1) : char(0);
    }
    return bytes;
}

GainPointTable tableOf(std::initializer_list<Point> points)
{
    return GainPointTable::fromBytes(tableBytes(points).constData());
}

TEST(GainCompensationTest, theGainOfARowFollowsTheUsedPoints)
{
    // Between two points the gain is linear: from 0 at row 10 to 100 at row 20, row 15 gets 50.
    // The extreme gains give -1024 + 2047 * 2 / 4 = -0.5. Before the first point and past the last
    // used one the gain is held, and the first unused point ends the table whatever follows it.
    const struct
    {
        const char *what;
        GainPointTable table;
        qint16 position;
        float gain;
    } cases[] = {
        {"no used point", tableOf({}), 5, 0.0f},
        {"the first point unused", tableOf({{0, 40, false}, {3, 60}}), 3, 0.0f},
        {"one point, at it", tableOf({{10, 60}}), 10, 60.0f},
        {"one point, past it", tableOf({{10, 60}}), 500, 60.0f},
        {"one point, before it", tableOf({{10, 60}}), 3, 60.0f},
        {"between two points", tableOf({{10, 0}, {20, 100}}), 15, 50.0f},
        {"at the second of two", tableOf({{10, 0}, {20, 100}}), 20, 100.0f},
        {"past the last of two", tableOf({{10, 0}, {20, 100}}), 25, 100.0f},
        {"the extreme gains", tableOf({{0, -1024}, {4, 1023}}), 2, -0.5f},
        {"a negative gain beside the row's top bits", tableOf({{0x1ffffe, -1}}), 1, -1.0f},
        {"a valid point after an unused one is not used", tableOf({{0, 10}, {2, 50, false}, {5, 90}}), 7, 10.0f},
        {"the largest row", tableOf({{0, 0}, {32767, 300}}), 32767, 300.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(gainAtSample(c.table, c.position), c.gain);
    }
    // Refused are a row before the image and neighbouring points whose positions do not rise; two
    // points at row 5 would leave no distance to interpolate over.
    EXPECT_THROW(gainAtSample(tableOf({{0, 10}}), -1), std::invalid_argument);
    EXPECT_THROW(gainAtSample(tableOf({{5, 10}, {5, 20}}), 6), std::invalid_argument);
    EXPECT_THROW(gainAtSample(tableOf({{5, 10}, {2, 20}}), 1), std::invalid_argument);
}

TEST(GainCompensationTest, everyPixelTakesTheFactorOfItsColumnsGainAtItsRow)
{
    // Column 0 without a used point, column 1 from 0 dB at row 0 to 20 dB at
    // row 2.
    QByteArray tables = tableBytes({});
    tables.append(tableBytes({{0, 0}, {2, 200}}));
    const Eigen::MatrixXf factors = gainCompensationMatrix(tables, 4, 2);
    ASSERT_EQ(factors.rows(), 4);
    ASSERT_EQ(factors.cols(), 2);
    // The interpolation is done in decibels, before the conversion to a factor: row 1 lies halfway
    // at 10 dB, so its factor is the square root of 10, not the mean 5.5. Row 3 keeps the last
    // gain.
    const float expected[4][2] = {{1.0f, 1.0f}, {1.0f, float(std::sqrt(10.0))}, {1.0f, 10.0f}, {1.0f, 10.0f}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 2; ++c)
            EXPECT_NEAR(factors(r, c), expected[r][c], 1e-5) << "row " << r << ", column " << c;
    }
    const Eigen::MatrixXf single = gainCompensationMatrix(tableBytes({{0, -200}}), 1, 1);
    ASSERT_EQ(single.rows(), 1);
    EXPECT_NEAR(single(0, 0), 0.1f, 1e-6);
    // No columns need no bytes, and the matrix still keeps its row count.
    EXPECT_EQ(gainCompensationMatrix(QByteArray(), 3, 0).rows(), 3);

    // The byte count has to fit the columns, so an empty array that passes for zero columns is
    // refused for one. The row count is bounded because gainAtSample takes a 16-bit position.
    const struct
    {
        const char *what;
        QByteArray tables;
        int rows;
        int columns;
    } refused[] = {
        {"a table one byte short", tables.left(tables.size() - 1), 4, 2},
        {"no table at all", QByteArray(), 4, 1},
        {"rows past 16-bit positions", tables, largestGainRowCount + 1, 2},
        {"negative rows", tables, -1, 2},
        {"negative columns", tables, 4, -1},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(gainCompensationMatrix(c.tables, c.rows, c.columns), std::invalid_argument);
    }
}

} // namespace
