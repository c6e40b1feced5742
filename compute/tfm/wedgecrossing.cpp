#include "compute/tfm/wedgecrossing.h"

#include "compute/tfm/tfmdelaymodel.h"

#include "support/fuzzycompare.h"

#include <algorithm>
#include <cmath>

namespace {

// Enough for bisection alone to close any bracket below the tolerance.
constexpr int kCrossingIterations = 100;

// The crossing's distance u from the element's foot toward the target's,
// over a span of length span > 0, for an element height above the face and
// a target depth below it. The time sqrt(u² + height²) / wedge +
// sqrt((span - u)² + depth²) / part has the rising slope
// f(u) = sin(wedge angle) / wedge - sin(part angle) / part, below 0 at u = 0
// and above 0 at u = span: Newton steps on f that leave the bracket of its
// sign change are replaced by bisection.
double snellOffset(double span, double height, double depth, double wedge, double part)
{
    const double wedgeSlowness = 1.0 / wedge;
    const double partSlowness = 1.0 / part;
    const double height2 = height * height;
    const double depth2 = depth * depth;
    double low = 0.0;
    double high = span;
    // Small angles: sin = tan on both sides.
    const double paraxial = part * depth + wedge * height;
    double u = paraxial > 0.0 ? span * wedge * height / paraxial : 0.5 * span;
    for (int iteration = 0; iteration < kCrossingIterations; ++iteration) {
        const double across = span - u;
        const double inWedge2 = u * u + height2;
        const double inPart2 = across * across + depth2;
        // 1 / length, and 0 for a leg without length, which has no angle.
        const double wedgeInverse = inWedge2 > 0.0 ? 1.0 / std::sqrt(inWedge2) : 0.0;
        const double partInverse = inPart2 > 0.0 ? 1.0 / std::sqrt(inPart2) : 0.0;
        const double slope = u * wedgeInverse * wedgeSlowness - across * partInverse * partSlowness;
        if (slope < 0.0)
            low = u;
        else if (slope > 0.0)
            high = u;
        else
            return u;
        const double curvature = height2 * wedgeInverse * wedgeInverse * wedgeInverse * wedgeSlowness
            + depth2 * partInverse * partInverse * partInverse * partSlowness;
        double next = u - slope / curvature;
        if (!(next > low && next < high))
            next = 0.5 * (low + high);
        const double step = next - u;
        u = next;
        if (std::abs(step) < kCrossingTolerance)
            break;
    }
    return u;
}

} // namespace

Optional<double> wedgeCrossing(const QPointF &element, const QPointF &target, double partVelocity, double wedgeVelocity,
                               double faceMin, double faceMax)
{
    const double ex = element.x();
    const double ez = element.y();
    const double qx = target.x();
    const double qz = target.y();
    if (fuzzyEqual(ex, qx, TfmDelayModel::straightTolerance))
        return qx;
    if (wedgeVelocity / partVelocity == 1.0) {
        const double slope = (qz - ez) / (qx - ex);
        const double x = ex - ez / slope;
        if (faceMin <= x && x <= faceMax)
            return x;
        return std::nullopt;
    }
    // A span that misses the face (or is not a number) has no crossing on it.
    if (!(std::max(faceMin, std::min(ex, qx)) <= std::min(faceMax, std::max(ex, qx))))
        return std::nullopt;
    const double span = qx - ex;
    const double u = snellOffset(std::abs(span), std::abs(ez), std::abs(qz), wedgeVelocity, partVelocity);
    const double x = ex + std::copysign(u, span);
    if (faceMin <= x && x <= faceMax)
        return x;
    return std::nullopt;
}
