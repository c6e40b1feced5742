#pragma once

#include <QLineF>
#include <QPointF>
#include <QVector>

// The skip lines of a fan of beams: for every skip k, the polyline through
// the points at which the beams meet the part's walls after k reflections.
// Beams are split in two sets by the critical angle of a curved part, those
// that reach the inner wall and those tilted past it, and no polyline joins
// beams of both sets.
namespace skiplinepaths {

// One beam: where its samples start and end in the scene plane (the start
// and the end of the ultrasound axis), its refracted angle in radians and
// its skip positions on the axis.
struct Beam
{
    QPointF nearPoint;
    QPointF farPoint;
    double angle = 0.0;
    QVector<double> skips;
};

struct Input
{
    QVector<Beam> beams;
    double axisStart = 0.0;
    double axisRange = 0.0;
    // The tilt from which a beam misses the inner wall; NaN splits nothing.
    double criticalAngle = 0.0;
    // The option "nbSkips": skips 0 to it are drawn.
    int skipCount = 0;
};

// A skip this close below the axis end lies on the last sample's edge and
// is left out.
constexpr double axisEndTolerance = 1e-6;

// The tilt beyond which a beam entering a curved part of outer radius R and
// wall t misses its inner wall, asin((R - t) / R); NaN, which puts every beam
// in one set, for a flat part and for a radius or wall that gives no inner
// wall (R not above 0, t above R, or either not finite).
double criticalAngle(bool curved, double radius, double thickness);

// The segments of every skip polyline of three or more points, the beams
// below the critical angle first. Nothing for an axis range that is not
// above 0 or not finite.
QVector<QLineF> lines(const Input &input);

} // namespace skiplinepaths
