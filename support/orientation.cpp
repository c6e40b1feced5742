/*
 * Answers side, distance and containment questions in the plane from the sign or size of a cross
 * product, or by comparing coordinates. The functions share no state, and only pointsNearlyEqual
 * allows a tolerance.
 */
#include "support/orientation.h"

#include "support/pointconversions.h"

#include <cmath>

namespace {

constexpr double kNearlyEqual = 1e-9;

} // namespace

bool isLeftOfDirection(const Point2D &p, const Point2D &q, const Point2D &d)
{
    return cross2(d, p - q) >= 0.0;
}

bool isLeftOfLine(const Point2D &p, const Point2D &q, const Point2D &r)
{
    return cross2(r - q, p - q) >= 0.0;
}

double orientationValue(const Point2D &p, const Point2D &q, const Point2D &r)
{
    return cross2(q - p, r - p);
}

bool areCollinear(const Point2D &p, const Point2D &q, const Point2D &r)
{
    return (q.y() - r.y()) * p.x() + (r.y() - p.y()) * q.x() + (p.y() - q.y()) * r.x() == 0.0;
}

double distanceToLine(const Point2D &p, const Point2D &q, const Point2D &d)
{
    // Nothing is divided out here, so a direction of length 2 would double the result.
    return std::abs(cross2(d, p - q));
}

double distanceToLineThroughPoints(const Point2D &p, const Point2D &q, const Point2D &r)
{
    // Dividing by the length of r - q lets the two points lie any distance apart.
    return std::abs(cross2(r - q, p - q)) / (r - q).norm();
}

bool isInsideBox(const Point2D &p, const Point2D &min, const Point2D &max)
{
    return min.x() <= p.x() && p.x() <= max.x() && min.y() <= p.y() && p.y() <= max.y();
}

bool pointsNearlyEqual(const Point2D &a, const Point2D &b)
{
    return std::abs(a.x() - b.x()) <= kNearlyEqual && std::abs(a.y() - b.y()) <= kNearlyEqual;
}
