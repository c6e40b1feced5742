#pragma once

#include <QVector>

// The steps a ruler's major ticks may take: increasing boundaries, each
// interval [b(k), b(k+1)) between two of them. A step is always one of the
// boundaries. Built once, on first use, and kept for the run.
class RulerStepTable
{
public:
    // Millimetres and every other unit: 1, 2, 5 in each decade from 0.0001
    // to 50000.
    static const RulerStepTable &decimal();
    // Inches and centimetres: the decimal table with the five steps between
    // 0.005 and 0.5 replaced by the binary fractions of an inch.
    static const RulerStepTable &binary();
    // The table of the unit code (binary for inches and centimetres).
    static const RulerStepTable &forUnit(int unitCode);
    // The smallest of the binary replacements: from it up to a step of 5 an
    // inch or centimetre ruler divides its steps into eighths.
    static double smallestBinaryStep();

    const QVector<double> &boundaries() const { return m_boundaries; }

    // The boundary nearer to the value, the upper one on a tie; a value
    // below the table takes its first boundary, one at or above the last
    // boundary the last. 0 for a value that is 0 or less or not finite.
    double nearestStep(double value) const;
    // The lower boundary of the interval holding the value, with the same
    // ends and the same 0.
    double lowerStep(double value) const;

private:
    explicit RulerStepTable(QVector<double> boundaries);

    // The index of the interval holding a positive finite value, clamped to
    // the table.
    int intervalOf(double value) const;

    QVector<double> m_boundaries;
};
