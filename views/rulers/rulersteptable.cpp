/*
 * Rounds a wanted tick distance to one of a fixed row of round steps. Two tables are built on
 * first use, a decimal one and a copy with binary fractions in the middle, and the unit code picks
 * between them. Both lookups share one binary search, which needs the boundaries in increasing
 * order. An unusable value comes back as 0, which the ruler reads as no scale.
 */
#include "views/rulers/rulersteptable.h"

#include "support/unitname.h"

#include <algorithm>
#include <cmath>

namespace rulersteptable {

const QVector<double> kDecimalBoundaries = {0.0001, 0.0002, 0.0005, 0.001,  0.002,  0.005,  0.01,    0.02,    0.05,
                                            0.1,    0.2,    0.5,    1.0,    2.0,    5.0,    10.0,    20.0,    50.0,
                                            100.0,  200.0,  500.0,  1000.0, 2000.0, 5000.0, 10000.0, 20000.0, 50000.0};

// 1/64, 1/32, 1/16, 1/8 and 1/4 in place of 0.01 to 0.2 (indexes 6 to 10).
constexpr int kFirstBinaryIndex = 6;
const double kBinarySteps[] = {1.0 / 64.0, 1.0 / 32.0, 1.0 / 16.0, 1.0 / 8.0, 1.0 / 4.0};

QVector<double> binaryBoundaries()
{
    QVector<double> boundaries = kDecimalBoundaries;
    // Overwrites five entries in place, so the length and the other indexes stay the same. The new
    // values 0.015625 to 0.25 still lie between the neighbours 0.005 and 0.5, which keeps the
    // table sorted.
    std::copy(std::begin(kBinarySteps), std::end(kBinarySteps), boundaries.begin() + kFirstBinaryIndex);
    return boundaries;
}

} // namespace rulersteptable

RulerStepTable::RulerStepTable(QVector<double> boundaries)
    : m_boundaries(std::move(boundaries))
{
}

const RulerStepTable &RulerStepTable::decimal()
{
    static const RulerStepTable table(rulersteptable::kDecimalBoundaries);
    return table;
}

const RulerStepTable &RulerStepTable::binary()
{
    static const RulerStepTable table(rulersteptable::binaryBoundaries());
    return table;
}

const RulerStepTable &RulerStepTable::forUnit(int unitCode)
{
    return unitCode == Unit::Inch || unitCode == Unit::Centimetre ? binary() : decimal();
}

double RulerStepTable::smallestBinaryStep()
{
    return rulersteptable::kBinarySteps[0];
}

int RulerStepTable::intervalOf(double value) const
{
    // The last boundary b with b <= value; the first for smaller values, the
    // last interval's lower index for values at or past the last boundary.
    const auto upper = std::upper_bound(m_boundaries.cbegin(), m_boundaries.cend(), value);
    const int index = int(upper - m_boundaries.cbegin()) - 1;
    // The upper limit is the last but one index, so that nearestStep can read entry k + 1.
    return std::clamp(index, 0, int(m_boundaries.size()) - 2);
}

double RulerStepTable::nearestStep(double value) const
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0.0;
    if (value < m_boundaries.first())
        return m_boundaries.first();
    if (value >= m_boundaries.last())
        return m_boundaries.last();
    const int k = intervalOf(value);
    const double lo = m_boundaries[k];
    const double hi = m_boundaries[k + 1];
    // On the decimal table 1.4 gives 1, while 1.5 is equally far from both and gives 2.
    return value - lo < hi - value ? lo : hi;
}

double RulerStepTable::lowerStep(double value) const
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0.0;
    // Needed because intervalOf stops one interval early: 60000 would otherwise give 20000, not
    // 50000.
    if (value >= m_boundaries.last())
        return m_boundaries.last();
    return m_boundaries[intervalOf(value)];
}
