#pragma once

#include "compute/tfm/delaytable.h" // owned by value

#include <QVector>

// The delays one TFM image is reconstructed with: the image's rows and
// columns, the delay table of its propagation mode (a row per grid point in
// the box's order, point j = row + column x rows, a column per pair) and the
// pairs to sum. A pair entry c names both the table's column c and the
// frame's A-scan c. The table is often gigabytes: it moves and is never
// copied.
class ReconstructionTable
{
public:
    ReconstructionTable() = default;
    // Throws std::invalid_argument when the table has not rows x columns
    // rows, or a pair lies outside its columns.
    ReconstructionTable(quint32 rows, quint32 columns, DelayTable delays, QVector<int> pairs);
    // Every column of the table, 0 to n - 1.
    ReconstructionTable(quint32 rows, quint32 columns, DelayTable delays);

    ReconstructionTable(ReconstructionTable &&) noexcept = default;
    ReconstructionTable &operator=(ReconstructionTable &&) noexcept = default;
    ReconstructionTable(const ReconstructionTable &) = delete;
    ReconstructionTable &operator=(const ReconstructionTable &) = delete;

    quint32 rows() const { return m_rows; }
    quint32 columns() const { return m_columns; }
    Eigen::Index pixelCount() const { return Eigen::Index(m_rows) * Eigen::Index(m_columns); }
    const DelayTable &delays() const { return m_delays; }
    const QVector<int> &pairs() const { return m_pairs; }

private:
    quint32 m_rows = 0;
    quint32 m_columns = 0;
    DelayTable m_delays;
    QVector<int> m_pairs;
};
