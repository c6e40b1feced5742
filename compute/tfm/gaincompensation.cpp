/*
 * Decodes the stored gain points of every image column and expands them into a matrix of linear
 * factors. gainCompensationMatrix reads one table per column and asks gainAtSample for the gain at
 * each row, then turns that gain into a power of ten.
 */
#include "compute/tfm/gaincompensation.h"

#include "support/linearmapping.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

GainPoint GainPoint::fromBytes(const char *bytes)
{
    // The step through quint8 matters where char is signed: byte 0xFF would otherwise widen to
    // 0xFFFFFFFF and overwrite the neighbouring fields.
    const auto byte = [bytes](int i) { return quint32(quint8(bytes[i])); };
    const quint32 word = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    GainPoint point;
    point.position = word & 0x1fffff;
    // The shift leaves 0 to 2047: 1023 stays 1023, 1024 becomes -1024 and 2047 becomes -1.
    const int gain = int(word >> 21);
    // The top of the 11 bits is the sign.
    point.gain = gain >= 1024 ? gain - 2048 : gain;
    point.valid = byte(4) != 0;
    return point;
}

GainPointTable GainPointTable::fromBytes(const char *bytes)
{
    GainPointTable table;
    for (int i = 0; i < pointCount; ++i)
        table.points[std::size_t(i)] = GainPoint::fromBytes(bytes + i * GainPoint::byteSize);
    return table;
}

float gainAtSample(const GainPointTable &table, qint16 position)
{
    if (position < 0)
        throw std::invalid_argument("the gain at the negative row " + std::to_string(position));
    const auto begin = table.points.begin();
    // Stops at the first unused point, so a valid point behind a gap is ignored.
    const auto used = std::find_if(begin, table.points.end(), [](const GainPoint &point) { return !point.valid; });
    if (used == begin)
        return 0.0f;
    // The binary search below needs ascending rows, and two equal rows would leave no span to
    // interpolate over.
    for (auto point = begin + 1; point != used; ++point) {
        if (point->position <= (point - 1)->position)
            throw std::invalid_argument("the gain points at rows " + std::to_string((point - 1)->position) + " and "
                                        + std::to_string(point->position) + " do not ascend");
    }
    const auto x = quint32(position);
    // Finds the first point beyond the row, so a row exactly on a point takes that point as the
    // lower end.
    const auto after =
        std::upper_bound(begin, used, x, [](quint32 row, const GainPoint &point) { return row < point.position; });
    if (after == used)
        return float((used - 1)->gain);
    if (after == begin)
        return float(begin->gain);
    const GainPoint &before = *(after - 1);
    // With gain 20 at row 10 and 60 at row 30, row 15 gets 30.
    return float(LinearMapping(before.position, after->position, before.gain, after->gain).map(x));
}

Eigen::MatrixXf gainCompensationMatrix(const QByteArray &tables, int rows, int columns)
{
    // The row limit keeps the cast to qint16 below from wrapping: the last row is at most 32767.
    if (rows < 0 || rows > largestGainRowCount || columns < 0)
        throw std::invalid_argument("a gain compensation matrix of " + std::to_string(rows) + " x "
                                    + std::to_string(columns) + " pixels");
    // Dividing the size avoids an overflowing product, and a partial table at the end does not
    // count.
    if (tables.size() / GainPointTable::byteSize < columns)
        throw std::invalid_argument("the gain tables of " + std::to_string(columns) + " columns need "
                                    + std::to_string(qint64(columns) * GainPointTable::byteSize) + " bytes, not "
                                    + std::to_string(tables.size()));
    Eigen::MatrixXf factors = Eigen::MatrixXf::Ones(rows, columns);
    for (int c = 0; c < columns; ++c) {
        const GainPointTable table =
            GainPointTable::fromBytes(tables.constData() + qint64(c) * GainPointTable::byteSize);
        if (!table.points.front().valid)
            continue;
        // A gain of 60 gives 10 ^ 0.3, about 1.995.
        for (int j = 0; j < rows; ++j)
            factors(j, c) = float(std::pow(gainBase, gainAtSample(table, qint16(j)) / gainBase / gainDivisor));
    }
    return factors;
}
