#pragma once

#include <QVector>

class DgsDiagramContext;

// A point of a DGS curve on the sample axis: its position, its sample
// index and its gain in decibels.
struct DgsPoint
{
    double x = 0.0;
    int index = 0;
    double y = 0.0;
};

// The curves that a DGS evaluation draws: a diagram curve moved onto the
// scan's sample axis with the part's attenuation, the main curve of the
// registration level (which sets the scan's gain) and the curve of any
// reflector size. Read under the global lock.
class DgsCurvePoints
{
public:
    explicit DgsCurvePoints(const DgsDiagramContext &context);

    // The diagram curve at fractional key index r, shifted by s decibels,
    // with the coefficient's gain over the sound path, thinned to points
    // a share of the near field apart.
    QVector<DgsPoint> transformCurve(double r, double s, double alpha) const;
    // Sets the scan's gain to the curve's; throws InvalidValueException
    // when the near field, the level's key index or the curve's minimum
    // cannot be used, HException when the scan's gain cannot take the
    // curve's (both before the gain is written), and InvalidValueException
    // when the curve has two points or fewer.
    QVector<DgsPoint> mainCurvePoints() const;
    // The curve of a reflector size against the gain last applied; empty
    // when the near field or the size's key cannot be used.
    QVector<DgsPoint> subCurvePoints(double size) const;

private:
    const DgsDiagramContext &m_context;
};
