#pragma once

#include <Eigen/Core> // the tables are Eigen matrices

#include <QtGlobal>

#include <limits>

class TfmBox;
class TfmDelayModel;

// The one-way times of one propagation mode in samples, one float per element
// and grid point: from the element to the point along the transmit leg, and
// from the point back to the element along the receive leg. A row per element
// (in element-list order), a column per grid point of the box in its order,
// so that an element's times over neighbouring points lie next to each other.
// A pair's delay at a point is its transmitter's transmit time plus its
// receiver's receive time; a leg without a path holds noPath, which makes
// every sum with it fall before the A-scan.
class OneWaySampleTimes
{
public:
    using Table = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
    static constexpr float noPath = -std::numeric_limits<float>::infinity();

    OneWaySampleTimes() = default;
    // A NaN time is taken as noPath. Throws std::invalid_argument unless both
    // tables have rows x columns columns and equally many rows.
    OneWaySampleTimes(quint32 rows, quint32 columns, Table transmit, Table receive);

    quint32 rows() const { return m_rows; }
    quint32 columns() const { return m_columns; }
    Eigen::Index pixelCount() const { return Eigen::Index(m_rows) * Eigen::Index(m_columns); }
    Eigen::Index elementCount() const { return m_transmit.rows(); }
    const Table &transmit() const { return m_transmit; }
    const Table &receive() const { return m_receive; }

private:
    quint32 m_rows = 0;
    quint32 m_columns = 0;
    Table m_transmit;
    Table m_receive;
};

// The times of the model's elements at every grid point of the box, times the
// model's sample scale; a leg that misses is noPath. The points are shared out
// among OpenMP threads.
OneWaySampleTimes oneWaySampleTimes(const TfmDelayModel &model, const TfmBox &box);
