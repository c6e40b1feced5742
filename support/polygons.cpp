#include "support/polygons.h"

#include "support/extentrect.h"
#include "support/pointconversions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLoopClosing = 1e-6;

bool closesOn(const Point2D &p, const Point2D &start)
{
    return std::abs(p.x() - start.x()) <= kLoopClosing && std::abs(p.y() - start.y()) <= kLoopClosing;
}

// Pops the chain while its last turn towards p is not strictly
// counter-clockwise, never below the given length.
void popNonLeftTurns(QVector<Point2D> &hull, int &k, int floor, const Point2D &p)
{
    while (k >= floor && cross2(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0.0)
        --k;
}

} // namespace

void convexHull(QVector<Point2D> points, QVector<Point2D> &hull)
{
    std::sort(points.begin(), points.end(),
              [](const Point2D &a, const Point2D &b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    const int n = points.size();
    hull.resize(2 * n);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        popNonLeftTurns(hull, k, 2, points[i]);
        hull[k++] = points[i];
    }
    const int upperFloor = k + 1;
    for (int i = n - 2; i >= 0; --i) {
        popNonLeftTurns(hull, k, upperFloor, points[i]);
        hull[k++] = points[i];
    }
    hull.resize(k);
}

double signedPolygonArea(const QVector<Point2D> &points)
{
    double sum = 0.0;
    for (int i = 0; i + 1 < points.size(); ++i)
        sum += cross2(points[i], points[i + 1]);
    return sum / 2.0;
}

double polygonArea(const QVector<Point2D> &points)
{
    return std::abs(signedPolygonArea(points));
}

ExtentRect polygonBoundingRect(const QVector<Point2D> &points)
{
    ExtentRect extent;
    for (const Point2D &p : points)
        extent.include(p.x(), p.y());
    return extent;
}

std::vector<QVector<Point2D>> splitClosedLoops(const QVector<Point2D> &points)
{
    std::vector<QVector<Point2D>> loops;
    if (points.size() < 2)
        return loops;
    QVector<Point2D> loop;
    for (const Point2D &p : points) {
        if (loops.size() >= 2 && std::any_of(loops.begin(), loops.end(), [&p](const QVector<Point2D> &done) {
                return closesOn(p, done.first());
            }))
            continue;
        loop.append(p);
        if (loop.size() >= 2 && closesOn(loop.last(), loop.first())) {
            loops.push_back(loop);
            loop.clear();
        }
    }
    return loops;
}
