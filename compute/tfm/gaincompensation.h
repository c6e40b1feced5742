#pragma once

#include <Eigen/Core> // the matrix is an Eigen matrix

#include <QByteArray>
#include <QtGlobal>

#include <array>

// A TFM image's gain that varies with depth: every image column has a table
// of up to 16 gain points, 13 bytes each as the configuration stores them,
// the tables of the columns one after the other.

// One gain point: the grid row it applies from, its gain in tenths of a
// decibel, and whether it is used.
struct GainPoint
{
    static constexpr int byteSize = 13;

    // Bytes 0 to 2, little-endian: the row in bits 0 to 20, the signed
    // 11-bit gain in bits 21 to 31 with byte 3; byte 4 non-zero for a used
    // point. The other bytes are not read.
    static GainPoint fromBytes(const char *bytes);

    quint32 position = 0;
    int gain = 0;
    bool valid = false;
};

// The gain points of one image column: its used points are the leading
// valid ones.
struct GainPointTable
{
    static constexpr int pointCount = 16;
    static constexpr int byteSize = pointCount * GainPoint::byteSize;

    static GainPointTable fromBytes(const char *bytes);

    std::array<GainPoint, pointCount> points;
};

// A gain's factor is gainBase ^ (gain / gainBase / gainDivisor): with gains
// in tenths of a decibel, 10 ^ (gain / 200), the amplitude of gain / 10 dB.
constexpr double gainBase = 10.0;
constexpr double gainDivisor = 20.0;
// The most rows a matrix has: every row is a 16-bit position.
constexpr int largestGainRowCount = 32768;

// The table's gain at a row: 0 when its first point is not used; before its
// first used point the first point's gain, past its last the last's,
// linearly between two used points otherwise. Throws std::invalid_argument
// for a negative position, or used points whose positions do not ascend.
float gainAtSample(const GainPointTable &table, qint16 position);

// The linear factor of every pixel: one row per grid row (position 0 to
// rows - 1), one column per image column, each column after its table; a
// column whose first point is not used keeps the factor 1. Throws
// std::invalid_argument for a count outside 0 to largestGainRowCount (rows)
// or a negative column count, and for tables shorter than columns x
// GainPointTable::byteSize bytes, of which nothing is read.
Eigen::MatrixXf gainCompensationMatrix(const QByteArray &tables, int rows, int columns);
