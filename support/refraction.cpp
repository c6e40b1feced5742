#include "support/refraction.h"

#include <cmath>

Optional<Point2D> refractDirection(const Point2D &d, const Point2D &n, double eta)
{
    // The formula needs the normal on the side the ray comes from.
    const Point2D facing = d.dot(n) > 0.0 ? Point2D(-n) : n;
    const double cosI = -d.dot(facing);
    const double k = eta * eta * (1.0 - cosI * cosI);
    if (k > 1.0)
        return {};
    const double cosT = std::sqrt(1.0 - k);
    return Point2D(eta * d + (eta * cosI - cosT) * facing);
}
