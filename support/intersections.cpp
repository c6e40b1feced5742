#include "support/intersections.h"

#include "support/fuzzycompare.h"
#include "support/orientation.h"
#include "support/pointconversions.h"

#include <algorithm>
#include <cmath>

namespace {

// Parallel lines and tangent circles.
constexpr double kParallel = 1e-10;
// Squared distance under which appendUniquePoint takes two points for one.
constexpr double kSameSquared = 1e-12;

} // namespace

Optional<Point2D> lineIntersection(const Point2D &p1, const Point2D &p2, const Point2D &p3, const Point2D &p4)
{
    const double den = (p1.x() - p2.x()) * (p3.y() - p4.y()) - (p1.y() - p2.y()) * (p3.x() - p4.x());
    if (isNearZero(den, kParallel))
        return {};
    const double m = p1.x() * p2.y() - p1.y() * p2.x();
    const double o = p3.x() * p4.y() - p3.y() * p4.x();
    return Point2D((m * (p3.x() - p4.x()) - (p1.x() - p2.x()) * o) / den,
                   (m * (p3.y() - p4.y()) - (p1.y() - p2.y()) * o) / den);
}

Optional<Point2D> segmentIntersection(const std::pair<Point2D, Point2D> &first,
                                      const std::pair<Point2D, Point2D> &second)
{
    return lineIntersection(first.first, first.second, second.first, second.second);
}

Optional<Point2D> segmentSegmentIntersection(const Point2D &p1, const Point2D &p2, const Point2D &p3, const Point2D &p4)
{
    const Point2D d1 = p2 - p1;
    const Point2D d2 = p4 - p3;
    const double den = cross2(d1, d2);
    if (isNearZero(den, kParallel))
        return {};
    const Point2D w = p3 - p1;
    const double t = cross2(w, d2) / den;
    const double u = cross2(w, d1) / den;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0)
        return {};
    return Point2D(p1 + t * d1);
}

std::vector<double> lineCircleIntersections(const Point2D &centre, double radius, const Point2D &p, const Point2D &u)
{
    const Point2D toCentre = centre - p;
    const double g = std::abs(cross2(u, toCentre));
    const double t0 = toCentre.dot(u);
    // Tangency first, so that a grazing line slightly outside the circle
    // still touches it instead of missing it.
    if (fuzzyEqual(g, radius, kParallel))
        return {t0};
    if (radius < g)
        return {};
    const double l = std::sqrt(radius * radius - g * g);
    double t1 = t0 - l;
    if (isNearZero(t1, kParallel))
        t1 = 0.0;
    return {t1, t0 + l};
}

Optional<Point2D> firstLineCircleIntersection(const Point2D &centre, double radius, const Point2D &p, const Point2D &u)
{
    for (const double t : lineCircleIntersections(centre, radius, p, u)) {
        if (t >= 0.0)
            return Point2D(p + t * u);
    }
    return {};
}

std::vector<Point2D> segmentCircleIntersections(const Point2D &centre, double radius, const Point2D &a,
                                                const Point2D &b)
{
    const double length = (b - a).norm();
    const Point2D u = (b - a) / length;
    std::vector<Point2D> points;
    for (const double t : lineCircleIntersections(centre, radius, a, u)) {
        if (t >= 0.0 && t <= length)
            points.push_back(a + t * u);
    }
    return points;
}

std::vector<Point2D> clipSegmentToRect(const Point2D &a, const Point2D &b, const Point2D &min, const Point2D &max)
{
    std::vector<Point2D> points;
    if (min.x() > std::max(a.x(), b.x()) || std::min(a.x(), b.x()) > max.x() || min.y() > std::max(a.y(), b.y())
        || std::min(a.y(), b.y()) > max.y())
        return points;
    if (isInsideBox(a, min, max))
        points.push_back(a);
    const Point2D corners[] = {min, Point2D(max.x(), min.y()), max, Point2D(min.x(), max.y())};
    for (int i = 0; i < 4; ++i) {
        if (const auto crossing = segmentSegmentIntersection(a, b, corners[i], corners[(i + 1) % 4]))
            appendUniquePoint(*crossing, points);
    }
    if (isInsideBox(b, min, max))
        appendUniquePoint(b, points);
    if (points.size() == 2 && (points[1] - a).squaredNorm() < (points[0] - a).squaredNorm())
        std::swap(points[0], points[1]);
    return points;
}

void appendUniquePoint(const Point2D &p, std::vector<Point2D> &points)
{
    const bool known = std::any_of(points.begin(), points.end(),
                                   [&p](const Point2D &q) { return (p - q).squaredNorm() < kSameSquared; });
    if (!known)
        points.push_back(p);
}
