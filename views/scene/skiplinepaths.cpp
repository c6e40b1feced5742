#include "views/scene/skiplinepaths.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace skiplinepaths {

namespace {

// A polyline of fewer points than this is no line across the fan.
constexpr int smallestPolyline = 3;

// The skips of one set of beams (their indexes in beam order).
void addSetLines(const Input &input, const QVector<int> &set, QVector<QLineF> &out)
{
    if (set.isEmpty())
        return;
    const QVector<Beam> &beams = input.beams;
    // The first beam of the fan tells how many skips the set has; a set
    // without it, the last beam's count less the one skip it lacks.
    const int listed = set.first() == 0 ? beams.first().skips.size() : beams.last().skips.size() - 1;
    const int levels = qMin(input.skipCount, listed);
    const double end = input.axisStart + input.axisRange - axisEndTolerance;
    QVector<QPointF> polyline;
    for (int k = 0; k <= levels; ++k) {
        polyline.clear();
        for (int index : set) {
            const Beam &beam = beams.at(index);
            if (k >= beam.skips.size())
                continue;
            const double p = beam.skips.at(k);
            if (!(p >= input.axisStart && p < end))
                continue;
            const double f = (p - input.axisStart) / input.axisRange;
            polyline.append(beam.nearPoint + f * (beam.farPoint - beam.nearPoint));
        }
        if (polyline.size() < smallestPolyline)
            continue;
        for (int m = 0; m + 1 < polyline.size(); ++m)
            out.append(QLineF(polyline.at(m), polyline.at(m + 1)));
    }
}

} // namespace

double criticalAngle(bool curved, double radius, double thickness)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!curved || !std::isfinite(radius) || !std::isfinite(thickness) || radius <= 0.0 || thickness > radius)
        return nan;
    return std::asin((radius - thickness) / radius);
}

QVector<QLineF> lines(const Input &input)
{
    QVector<QLineF> out;
    if (input.beams.isEmpty() || !std::isfinite(input.axisRange) || input.axisRange <= 0.0)
        return out;
    QVector<int> reaching;
    QVector<int> missing;
    const bool split = !std::isnan(input.criticalAngle);
    for (int i = 0; i < input.beams.size(); ++i) {
        // A beam tilted either way meets the walls alike.
        if (split && std::fabs(input.beams.at(i).angle) >= input.criticalAngle)
            missing.append(i);
        else
            reaching.append(i);
    }
    addSetLines(input, reaching, out);
    addSetLines(input, missing, out);
    return out;
}

} // namespace skiplinepaths
