#pragma once

// What the TFM benchmarks time their paths against: the set-up of an image
// (64 elements, 256 x 256 points) and the plain loops that do the same work,
// a safeguarded Newton solve of Snell's condition and the fill of an
// uninitialised delay table column by column, on the same OpenMP threads.
#include "bench/benchsize.h"

#include "config/tfm/tfmelementset.h"
#include "config/tfm/tfmgridpoint.h"

#include <QVector>
#include <QtGlobal>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace compute_bench {

// The threads of every figure.
constexpr int kThreads = 8;
constexpr double kWedgeVelocity = 2.33;
constexpr double kLongitudinal = 5.9;
constexpr double kTransverse = 3.24;
// 100 MHz sampling.
constexpr double kSampleScale = 100.0;

inline int elementCount()
{
    return bench_size::pick(64, 8);
}

inline int gridSide()
{
    return bench_size::pick(256, 16);
}

// Elements 0.6 mm apart at z = height, or on a 36-degree wedge face from
// 8 mm above the part when inclined.
inline TfmElementSet arrayElements(bool inclined)
{
    QVector<TfmElement> elements;
    const double c = inclined ? std::cos(36.0 * M_PI / 180.0) : 1.0;
    const double s = inclined ? std::sin(36.0 * M_PI / 180.0) : 0.0;
    for (int i = 0; i < elementCount(); ++i) {
        const QPointF position(0.6 * i * c, inclined ? -8.0 - 0.6 * i * s : 0.0);
        elements.append(TfmElement{position, position + QPointF(0.1, 0.0), i, i});
    }
    TfmElementSet::ActiveSet active;
    active.set();
    return TfmElementSet(elements, active);
}

// From 5 mm left of the array to 45 mm right of it, 1 to 50 mm deep.
inline QVector<TfmGridPoint> imageGrid()
{
    const int side = gridSide();
    QVector<TfmGridPoint> points;
    points.reserve(side * side);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            points.append(
                {row, column, QPointF(-5.0 + column * 50.0 / (side - 1), 1.0 + row * 49.0 / (side - 1)), side});
    return points;
}

// The crossing's x by Newton's method on the slope of the leg's time,
// f(x) = sin(wedge angle) / w - sin(part angle) / v, which rises across the
// span: started where small angles put it, kept inside the bracket of its
// sign change (bisecting when a step leaves it), stopped at a step below
// 1e-7 mm.
inline double plainSnellCrossing(const QPointF &element, const QPointF &target, double w, double v, int &iterations)
{
    const double ex = element.x();
    const double qx = target.x();
    const double h = -element.y();
    const double d = target.y();
    double lo = std::min(ex, qx);
    double hi = std::max(ex, qx);
    double x = ex + (qx - ex) * w * h / (w * h + v * d);
    for (int i = 0; i < 100; ++i) {
        ++iterations;
        const double a = x - ex;
        const double b = qx - x;
        const double r1 = std::sqrt(a * a + h * h);
        const double r2 = std::sqrt(b * b + d * d);
        const double f = a / (w * r1) - b / (v * r2);
        const double slope = h * h / (w * r1 * r1 * r1) + d * d / (v * r2 * r2 * r2);
        if (f < 0.0)
            lo = x;
        else
            hi = x;
        double next = x - f / slope;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const double step = std::abs(next - x);
        x = next;
        if (step < 1e-7)
            break;
    }
    return x;
}

inline double plainLegTime(const QPointF &element, double x, const QPointF &target, double w, double v)
{
    const double a = x - element.x();
    const double b = target.x() - x;
    return std::sqrt(a * a + element.y() * element.y()) / w + std::sqrt(b * b + target.y() * target.y()) / v;
}

// Per-element times, element after element: transmit[e * points + p].
struct PlainTimes
{
    std::vector<double> transmit;
    std::vector<double> receive;
    long long iterations = 0;
};

// Both legs of every element and point through the wedge, the transmit leg
// longitudinal, the receive leg transverse.
inline void plainWedgeTimes(const TfmElementSet &set, const QVector<TfmGridPoint> &points, PlainTimes &times)
{
    const int n = set.size();
    const int count = points.size();
    times.transmit.resize(std::size_t(n) * std::size_t(count));
    times.receive.resize(times.transmit.size());
    long long iterations = 0;
#pragma omp parallel for schedule(static) reduction(+ : iterations)
    for (int p = 0; p < count; ++p) {
        const QPointF &point = points.at(p).position;
        int mine = 0;
        for (int e = 0; e < n; ++e) {
            const QPointF &element = set.elements().at(e).position;
            const std::size_t at = std::size_t(e) * std::size_t(count) + std::size_t(p);
            const double xt = plainSnellCrossing(element, point, kWedgeVelocity, kLongitudinal, mine);
            times.transmit[at] = plainLegTime(element, xt, point, kWedgeVelocity, kLongitudinal);
            const double xr = plainSnellCrossing(element, point, kWedgeVelocity, kTransverse, mine);
            times.receive[at] = plainLegTime(element, xr, point, kWedgeVelocity, kTransverse);
        }
        iterations += mine;
    }
    times.iterations = iterations;
}

// An uninitialised table of every pair (e, r) in column e * n + r, filled
// one column at a time: the sum of the two times in samples, truncated and
// held at 32767; with mayMiss, -1 where either time is negative.
template <bool mayMiss>
std::unique_ptr<qint16[]> plainColumnFill(const PlainTimes &times, int elements, int points)
{
    const int columns = elements * elements;
    std::unique_ptr<qint16[]> table(new qint16[std::size_t(columns) * std::size_t(points)]);
#pragma omp parallel for schedule(static)
    for (int c = 0; c < columns; ++c) {
        const double *t = times.transmit.data() + std::size_t(c / elements) * std::size_t(points);
        const double *r = times.receive.data() + std::size_t(c % elements) * std::size_t(points);
        qint16 *out = table.get() + std::size_t(c) * std::size_t(points);
        for (int p = 0; p < points; ++p) {
            const double samples = mayMiss && (t[p] < 0.0 || r[p] < 0.0) ? -1.0 : (t[p] + r[p]) * kSampleScale;
            out[p] = qint16(std::min(samples, 32767.0));
        }
    }
    return table;
}

} // namespace compute_bench
