/*
 * Turns a rectangle and two steps into a grid that can be counted and walked. Each count goes
 * through gridPointCount, which works on whole hundredths, and each position multiplies an index
 * by the step rounded to the same hundredths, so counts and positions agree. No count is kept: the
 * methods derive it again from the six stored doubles. The symmetric-column methods place the
 * box's columns in a wider grid centred on x = 0.
 */
#include "config/tfm/tfmbox.h"

#include "support/fuzzycompare.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The value scaled and rounded half away from zero, when it fits an int.
bool tfmBoxScaled(double value, double scale, long long &scaled)
{
    // Rounding absorbs the binary error of decimal input: 0.29 * 100 comes out just below 29 and
    // still gives 29.
    const double rounded = std::round(value * scale);
    // The range is tested while the value is still a double, because converting an out-of-range
    // double to an integer is undefined. On failure scaled keeps its old value.
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<int>::min())
        || rounded > double(std::numeric_limits<int>::max()))
        return false;
    scaled = static_cast<long long>(rounded);
    return true;
}

[[noreturn]] void refuseTinyStep(double step)
{
    throw std::runtime_error(QCoreApplication::translate("TfmBox", "The grid step %1 is too small to count grid points")
                                 .arg(step)
                                 .toStdString());
}

// The step as the counts see it: rounded half away from zero to the decimals.
double roundedStep(double step, int decimals)
{
    // At two decimals 0.126 becomes 0.13, and 0.004 becomes 0.
    const double scale = std::pow(10.0, decimals);
    return std::round(step * scale) / scale;
}

} // namespace

int gridPointCount(double from, double to, double step, int decimals)
{
    // NaN needs its own test, since from >= to is false for it. An empty range returns before the
    // step is looked at, so a default-constructed box with zero steps counts 0 instead of
    // throwing.
    if (std::isnan(from) || std::isnan(to) || from >= to)
        return 0;
    const double scale = std::pow(10.0, decimals);
    long long a = 0;
    long long b = 0;
    long long c = 0;
    if (!tfmBoxScaled(from, scale, a) || !tfmBoxScaled(to, scale, b) || !tfmBoxScaled(step, scale, c))
        throw std::runtime_error(QCoreApplication::translate("TfmBox",
                                                             "The grid from %1 to %2 in steps of %3 "
                                                             "cannot be counted")
                                     .arg(from)
                                     .arg(to)
                                     .arg(step)
                                     .toStdString());
    // A step that rounds to nothing would divide by zero.
    if (c <= 0)
        refuseTinyStep(step);
    // Both ends fit an int but their difference may not, hence long long.
    const long long span = b - a;
    // Division rounded up: 0 to 1 in steps of 0.3 is 100 / 30 = 3 with a remainder, so 4 points at
    // 0, 0.3, 0.6 and 0.9. With a step of 0.25 it divides evenly into 4, and the end itself is not
    // a point.
    const long long count = span / c + (span % c != 0 ? 1 : 0);
    if (count > std::numeric_limits<int>::max())
        throw std::runtime_error(QCoreApplication::translate("TfmBox",
                                                             "The grid from %1 to %2 in steps of %3 "
                                                             "has too many points")
                                     .arg(from)
                                     .arg(to)
                                     .arg(step)
                                     .toStdString());
    return int(count);
}

TfmBox::TfmBox(double xMin, double xMax, double zMin, double zMax, double xStep, double zStep)
    : m_xMin(xMin)
    , m_xMax(xMax)
    , m_zMin(zMin)
    , m_zMax(zMax)
    , m_xStep(xStep)
    , m_zStep(zStep)
{
    Q_ASSERT(xMin <= xMax);
    Q_ASSERT(zMin <= zMax);
}

TfmBox TfmBox::shiftedAlongX(double offset) const
{
    TfmBox box = *this;
    box.m_xMin += offset;
    box.m_xMax += offset;
    return box;
}

int TfmBox::columnCount() const
{
    return gridPointCount(m_xMin, m_xMax, m_xStep, countDecimals);
}

int TfmBox::rowCount() const
{
    return gridPointCount(m_zMin, m_zMax, m_zStep, countDecimals);
}

int TfmBox::pixelCount() const
{
    return rowCount() * columnCount();
}

double TfmBox::xGridStep() const
{
    // A step below 0.005 gives 0 here without an error; it is the counting of a non-empty range
    // that throws for it.
    return roundedStep(m_xStep, countDecimals);
}

double TfmBox::zGridStep() const
{
    return roundedStep(m_zStep, countDecimals);
}

QPointF TfmBox::pointPosition(int row, int column) const
{
    // Multiplying instead of adding step after step keeps rounding errors from piling up. The
    // origin is the unrounded minimum, and the indices are not checked against the counts.
    return QPointF(m_xMin + column * xGridStep(), m_zMin + row * zGridStep());
}

TfmGridPoint TfmBox::gridPoint(int row, int column) const
{
    return TfmGridPoint{row, column, pointPosition(row, column), rowCount()};
}

QPointF TfmBox::centre() const
{
    // Uses the counted extent, not the bounds: 0 to 1 in steps of 0.3 has 4 columns, an extent of
    // 1.2 and a centre at 0.6, while the middle of rect() is 0.5.
    return QPointF(m_xMin + columnCount() * xGridStep() / 2.0, m_zMin + rowCount() * zGridStep() / 2.0);
}

QVector<TfmGridPoint> TfmBox::cornerPoints() const
{
    const int rows = rowCount();
    const int columns = columnCount();
    return {gridPoint(0, 0), gridPoint(0, columns - 1), gridPoint(rows - 1, 0), gridPoint(rows - 1, columns - 1)};
}

QVector<TfmGridPoint> TfmBox::outline() const
{
    const int rows = rowCount();
    const int columns = columnCount();
    QVector<TfmGridPoint> points;
    // Two full rows plus two columns without their ends: 3 rows by 4 columns give 8 + 2 = 10. An
    // empty grid would make this negative, hence the max.
    points.reserve(std::max(0, 2 * (rows + columns - 2)));
    for (int column = 0; column < columns; ++column) {
        points.append(gridPoint(0, column));
        points.append(gridPoint(rows - 1, column));
    }
    for (int row = 1; row < rows - 1; ++row) {
        points.append(gridPoint(row, 0));
        points.append(gridPoint(row, columns - 1));
    }
    return points;
}

QVector<TfmGridPoint> TfmBox::allPoints() const
{
    const int rows = rowCount();
    const int columns = columnCount();
    QVector<TfmGridPoint> points;
    points.reserve(rows * columns);
    // The point (row, column) lands at index column * rows + row. The points are built here
    // because gridPoint would count the rows again for each one.
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            points.append(TfmGridPoint{row, column, pointPosition(row, column), rows});
    }
    return points;
}

QRectF TfmBox::rect() const
{
    return QRectF(m_xMin, m_zMin, m_xMax - m_xMin, m_zMax - m_zMin);
}

int TfmBox::symmetricColumnCount() const
{
    // Keeps its sign; on equal magnitudes the minimum is taken.
    const double reach = std::abs(m_xMax) > std::abs(m_xMin) ? m_xMax : m_xMin;
    const double step = xGridStep();
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0.0))
        refuseTinyStep(m_xStep);
    // For -10 to 5 in steps of 0.5 the reach is -20 steps, so the symmetric grid has 40 columns.
    // The outer rint removes the error of the last division.
    const double count = std::rint(std::abs(2.0 * std::rint(reach / step) * step) / step);
    if (!(count <= double(std::numeric_limits<int>::max())))
        throw std::runtime_error(QCoreApplication::translate("TfmBox",
                                                             "The grid from %1 to %2 in steps of %3 "
                                                             "has too many points")
                                     .arg(m_xMin)
                                     .arg(m_xMax)
                                     .arg(m_xStep)
                                     .toStdString());
    return int(count);
}

int TfmBox::firstSymmetricColumn() const
{
    // A box reaching further right ends at the last symmetric column: -5 to 10 in steps of 0.5 has
    // 30 of 40 columns and starts at 10. Otherwise it starts at column 0.
    return std::abs(m_xMax) > std::abs(m_xMin) ? symmetricColumnCount() - columnCount() : 0;
}

int TfmBox::lastSymmetricColumn() const
{
    // Must choose its case by the same test as firstSymmetricColumn, or the span would no longer
    // equal columnCount(). For -5 to 10 the last column is 39, for -10 to 5 it is 29.
    return std::abs(m_xMax) > std::abs(m_xMin) ? symmetricColumnCount() - 1 : columnCount() - 1;
}

int TfmBox::symmetricColumnSpan() const
{
    return lastSymmetricColumn() - firstSymmetricColumn() + 1;
}

bool TfmBox::operator==(const TfmBox &other) const
{
    // Compares the steps as given, not as the grid rounds them: 0.25 and 0.251 differ here
    // although both grids use 0.25.
    return fuzzyEqual(m_xMin, other.m_xMin, tolerance) && fuzzyEqual(m_zMin, other.m_zMin, tolerance)
        && fuzzyEqual(m_xMax, other.m_xMax, tolerance) && fuzzyEqual(m_zMax, other.m_zMax, tolerance)
        && fuzzyEqual(m_xStep, other.m_xStep, tolerance) && fuzzyEqual(m_zStep, other.m_zStep, tolerance);
}
