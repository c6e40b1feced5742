/*
 * Turns the sweep's settings and table into angles, and turns a requested angle or range back into
 * a beam index or count. It works on the values given at construction and changes none of them, so
 * a caller builds a new sweep after a setting changes. A beam index is a table row in table mode
 * but a number of steps from the effective start in regular mode; currentBeamValue() and
 * currentBeamTableIndex() together convert either one to a row. The range methods go through that
 * conversion, as they measure on the table in both modes.
 */
#include "config/scantypes/beamsweep.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

BeamSweep::BeamSweep(const BeamRecords &records, double start, double stop, double step, bool tableMode, bool tableFlag)
    : m_records(records)
    , m_start(start)
    , m_stop(stop)
    , m_step(step)
    , m_tableMode(tableMode)
    , m_tableFlag(tableFlag)
{
}

// The index must be from 0 to recordCount() - 1; nothing is checked here.
double BeamSweep::angle(int index) const
{
    return m_records.at(index).receive.position();
}

int BeamSweep::firstRecordIndexAbove(double x, int column) const
{
    const int n = recordCount();
    if (n == 0 || x < m_records.at(0).column(column).position())
        return 0;
    for (int i = 0; i < n; ++i) {
        if (m_records.at(i).column(column).position() > x)
            return i;
    }
    return n;
}

int BeamSweep::lastRecordIndexBelow(double x, int column) const
{
    for (int i = recordCount() - 1; i >= 0; --i) {
        if (m_records.at(i).column(column).position() < x)
            return i;
    }
    return -1;
}

int BeamSweep::currentBeamTableIndex(double value) const
{
    const int n = recordCount();
    if (n == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        const double a = angle(i);
        // The tolerance accepts a row that rounding left just under the value: 40.4999999 still
        // matches 40.5 instead of giving the next row.
        if (a >= value || std::abs(a - value) < kAngleTolerance)
            return i;
    }
    return n;
}

double BeamSweep::roundedStop() const
{
    if (m_tableMode)
        return m_stop;
    const double q = (m_stop - m_start) / m_step;
    // A started step counts as whole: from 40 in steps of 0.5, a stop of 70.2 is 60.4 steps away,
    // so k is 61 and the stop becomes 70.5. The step must not be 0.
    const int k = static_cast<int>(std::ceil(std::abs(q)));
    return m_start + k * m_step;
}

double BeamSweep::effectiveStart(bool *valid) const
{
    if (valid)
        *valid = !m_records.isEmpty();
    if (m_records.isEmpty())
        return m_start;
    return std::max(m_start, angle(0));
}

double BeamSweep::effectiveStop(bool *valid) const
{
    if (valid)
        *valid = !m_records.isEmpty();
    const double stop = roundedStop();
    if (m_records.isEmpty())
        return stop;
    return std::min(stop, angle(recordCount() - 1));
}

double BeamSweep::effectiveStep() const
{
    if (!m_tableFlag)
        return m_step;
    // With fewer than two records no difference is taken and this value is returned.
    double smallest = kLargeStep;
    for (int i = 1; i < recordCount(); ++i)
        smallest = std::min(smallest, m_records.at(i).transmit.position() - m_records.at(i - 1).transmit.position());
    return smallest;
}

double BeamSweep::currentBeamValue(int beamIndex) const
{
    if (m_tableMode)
        return angle(beamIndex);
    // Counts from the effective start, not the set one: if the start is 40 but the table begins at
    // 41, index 3 with a step of 0.5 gives 42.5.
    return effectiveStart() + beamIndex * m_step;
}

double BeamSweep::currentBeamMinimum() const
{
    return m_tableMode && !m_records.isEmpty() ? angle(0) : effectiveStart();
}

double BeamSweep::currentBeamMaximum() const
{
    return m_tableMode && !m_records.isEmpty() ? angle(recordCount() - 1) : effectiveStop();
}

double BeamSweep::beamRange(int beamIndex, int beamCount) const
{
    const int current = currentBeamTableIndex(currentBeamValue(beamIndex));
    // The current beam is one of the count, hence the - 1: a count of 1 gives a range of 0, and
    // five beams 0.5 apart give 2. Both rows must exist, which the caller checks first.
    return angle(current + beamCount - 1) - angle(current);
}

double BeamSweep::beamRangeMaximum(int beamIndex) const
{
    const int current = currentBeamTableIndex(currentBeamValue(beamIndex));
    return angle(recordCount() - 1) - angle(current);
}

int BeamSweep::beamIndexFor(double v, int currentIndex) const
{
    if (m_tableMode) {
        const double d = v - currentBeamValue(currentIndex);
        return d > 0 ? firstRecordIndexAbove(v) : lastRecordIndexBelow(v);
    }
    // Rounds to the nearest beam: 41.3 from a start of 40 in steps of 0.5 is 2.6 steps, so index
    // 3. The result is not clamped to the table.
    return qRound((v - effectiveStart()) / m_step);
}

int BeamSweep::beamCountFor(double r, int currentIndex, int currentCount) const
{
    const double currentValue = currentBeamValue(currentIndex);
    const int current = currentBeamTableIndex(currentValue);
    const double target = currentValue + r;
    int index = current + 1;
    if (m_tableFlag) {
        const double d = r - beamRange(currentIndex, currentCount);
        // A request within half the smallest step of the present range keeps the count, so small
        // differences do not move the selection.
        if (std::abs(d) < effectiveStep() * kRangeChangeFactor)
            return currentCount;
        index = d > 0 ? firstRecordIndexAbove(target) : lastRecordIndexBelow(target);
    } else {
        while (index < recordCount()) {
            const double a = angle(index);
            // Stops at the first row clearly past the target, so a beam on the target is included.
            // From row 0 at 40 in steps of 0.5, a range of 2 stops at row 5, a count of 5, for
            // which beamRange() gives 2 again.
            if (a > target && std::abs(a - target) >= kAngleTolerance)
                break;
            ++index;
        }
    }
    return std::max(index, 1) - current;
}
