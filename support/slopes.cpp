#include "support/slopes.h"

#include <cmath>

namespace {

constexpr double kSteepest = 1e10;

} // namespace

double slopeBetween(double x1, double x2, double y1, double y2)
{
    const double s = (y2 - y1) / (x2 - x1);
    // The sign stays, so that a steep descent does not turn into an ascent.
    return std::abs(s) > kSteepest ? std::copysign(kSteepest, s) : s;
}

double slopeFromPoint(const Point2D &o, const Point2D &p)
{
    return slopeBetween(o.x(), p.x(), o.y(), p.y());
}
