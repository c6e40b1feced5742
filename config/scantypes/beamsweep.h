#pragma once

#include "config/scan/beamrecord.h" // BeamRecords

// The per-beam values of a beam scan's angular sweep, computed from its
// settings (start, stop, step), its mode and its table of beams. In table
// mode the beam angles come from the table (the receive side's beamAngle);
// in regular mode they are start + index × step. A value that has no beam
// to rest on is reported invalid through the flag it is given.
class BeamSweep
{
public:
    BeamSweep(const BeamRecords &records, double start, double stop, double step, bool tableMode, bool tableFlag);

    // Beam angles that differ by less than this select the same beam.
    static constexpr double kAngleTolerance = 1e-6;
    // A change of range below this many steps is no change.
    static constexpr double kRangeChangeFactor = 0.5;
    // The smallest step starts above any angular step.
    static constexpr double kLargeStep = 1e9;

    double angle(int index) const;
    int recordCount() const { return int(m_records.size()); }

    // The first index whose angle in the column is strictly above x: 0 below
    // the first record or for an empty table, the count when none is above.
    int firstRecordIndexAbove(double x, int column = 1) const;
    // From the last record down, the first index whose angle is strictly
    // below x; -1 when there is none.
    int lastRecordIndexBelow(double x, int column = 1) const;
    // The first index whose angle is at or above the value (or equal within
    // the tolerance); 0 for an empty table, the count when none qualifies.
    int currentBeamTableIndex(double value) const;

    double roundedStop() const;
    double effectiveStart(bool *valid = nullptr) const;
    double effectiveStop(bool *valid = nullptr) const;
    // The smallest transmit step of the table when the table flag is set,
    // otherwise the angular step.
    double effectiveStep() const;

    double currentBeamValue(int beamIndex) const;
    double currentBeamMinimum() const;
    double currentBeamMaximum() const;
    double beamRange(int beamIndex, int beamCount) const;
    double beamRangeMaximum(int beamIndex) const;

    // The beam index that setting the current beam value to v selects, from
    // the current index; may be -1 or the count, which the index leaf must
    // refuse.
    int beamIndexFor(double v, int currentIndex) const;
    // The beam count that setting the range to r asks for, at least 1.
    int beamCountFor(double r, int currentIndex, int currentCount) const;

private:
    BeamRecords m_records;
    double m_start;
    double m_stop;
    double m_step;
    bool m_tableMode;
    bool m_tableFlag;
};
