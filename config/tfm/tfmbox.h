#pragma once

#include "config/tfm/tfmgridpoint.h" // the box's points are returned by value

#include <QRectF>
#include <QVector>

// The number of grid steps that cover [from, to) at the step, counted on the
// three values rounded to the decimals: 0 when from >= to or either is not a
// number. Throws std::runtime_error when a value cannot be scaled to an int
// or the step rounds to nothing.
int gridPointCount(double from, double to, double step, int decimals);

// The rectangle of the part on which a TFM image is reconstructed: an x range
// along the index axis and a z range in depth, sampled at an x and a z step
// (lengths in millimetres). Grid columns run along x, rows along z; the
// counts are taken at two decimals so that a range and a step typed as
// decimal numbers give the same count everywhere, and the points lie on the
// steps so rounded, so that the last point stays within a step of the box's
// end. A plain value.
class TfmBox
{
public:
    // The tolerance of the comparison of two boxes.
    static constexpr double tolerance = 1e-9;
    static constexpr int countDecimals = 2;

    TfmBox() = default;
    // xMin <= xMax and zMin <= zMax (asserted).
    TfmBox(double xMin, double xMax, double zMin, double zMax, double xStep, double zStep);

    double xMin() const { return m_xMin; }
    double xMax() const { return m_xMax; }
    double zMin() const { return m_zMin; }
    double zMax() const { return m_zMax; }
    double xStep() const { return m_xStep; }
    double zStep() const { return m_zStep; }
    // The steps the grid uses: the steps rounded to countDecimals.
    double xGridStep() const;
    double zGridStep() const;
    // The same box moved along x.
    TfmBox shiftedAlongX(double offset) const;

    int columnCount() const;
    int rowCount() const;
    int pixelCount() const;
    // (x, z) of the grid point.
    QPointF pointPosition(int row, int column) const;
    TfmGridPoint gridPoint(int row, int column) const;
    // The middle of the grid's extent (columns x step, rows x step).
    QPointF centre() const;
    // (0, 0), (0, last column), (last row, 0), (last row, last column).
    QVector<TfmGridPoint> cornerPoints() const;
    // The first and last row of every column, then the first and last column
    // of every inner row.
    QVector<TfmGridPoint> outline() const;
    // Every point, column by column, rows within a column.
    QVector<TfmGridPoint> allPoints() const;
    QRectF rect() const;

    // The columns of a grid symmetric about x = 0 that reaches the bound of
    // larger magnitude, and where this box's columns lie in it. Throws
    // std::runtime_error when the step rounds to nothing or the count
    // passes the int range.
    int symmetricColumnCount() const;
    int firstSymmetricColumn() const;
    int lastSymmetricColumn() const;
    int symmetricColumnSpan() const;

    bool operator==(const TfmBox &other) const;
    bool operator!=(const TfmBox &other) const { return !(*this == other); }

private:
    double m_xMin = 0.0;
    double m_xMax = 0.0;
    double m_zMin = 0.0;
    double m_zMax = 0.0;
    double m_xStep = 0.0;
    double m_zStep = 0.0;
};
