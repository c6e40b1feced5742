#pragma once

// The least time of a path over one free point on a line, found by brute
// force, as the tests' reference for the ray-path solvers: the time on a
// grid of points no more than a micrometre apart, then a golden-section
// search in the two grid steps around the best grid point. The time must
// be convex in the free point (every path with one bend at a flat
// interface is).

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace tfm_test {

// The coarsest grid step of the search: 1 µm, in mm.
constexpr double kReferenceStep = 1e-3;

struct LeastTime
{
    double x = 0.0;
    double time = 0.0;
};

// The least of time(x) for x in [a, b], a <= b.
template <typename Time>
LeastTime leastTimeOver(const Time &time, double a, double b)
{
    const int steps = std::max(2, int(std::ceil((b - a) / kReferenceStep)));
    const double step = (b - a) / steps;
    int best = 0;
    double bestTime = time(a);
    for (int k = 1; k <= steps; ++k) {
        const double t = time(a + step * k);
        if (t < bestTime) {
            bestTime = t;
            best = k;
        }
    }
    double low = a + step * std::max(0, best - 1);
    double high = a + step * std::min(steps, best + 1);
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    double left = high - golden * (high - low);
    double right = low + golden * (high - low);
    double leftTime = time(left);
    double rightTime = time(right);
    for (int k = 0; k < 200 && high - low > 1e-13; ++k) {
        if (leftTime < rightTime) {
            high = right;
            right = left;
            rightTime = leftTime;
            left = high - golden * (high - low);
            leftTime = time(left);
        } else {
            low = left;
            left = right;
            leftTime = rightTime;
            right = low + golden * (high - low);
            rightTime = time(right);
        }
    }
    LeastTime result{0.5 * (low + high), time(0.5 * (low + high))};
    if (bestTime < result.time)
        result = {a + step * best, bestTime};
    return result;
}

inline double referenceDistance(const QPointF &a, const QPointF &b)
{
    const double dx = a.x() - b.x();
    const double dz = a.y() - b.y();
    return std::sqrt(dx * dx + dz * dz);
}

// The time from the element through the wedge to (x, 0), then in the part to
// the target.
inline double legTimeThrough(const QPointF &element, double x, const QPointF &target, double wedge, double part)
{
    const QPointF crossing(x, 0.0);
    return referenceDistance(element, crossing) / wedge + referenceDistance(crossing, target) / part;
}

// The quickest crossing of the face z = 0 between the element (in the wedge)
// and the target (in the part), over the whole span between them.
inline LeastTime leastTimeCrossing(const QPointF &element, const QPointF &target, double wedge, double part)
{
    return leastTimeOver([&](double x) { return legTimeThrough(element, x, target, wedge, part); },
                         std::min(element.x(), target.x()), std::max(element.x(), target.x()));
}

} // namespace tfm_test
