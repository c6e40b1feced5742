// One leg of a beam through a wall: straight across a plate at the beam's
// tilt, and in a pipe entered from outside the chord to the bore or, past
// the tilt that misses the bore, back to the outer surface.
#include "support/walllegpath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double kPi = std::acos(-1.0);

// The nearest root s of |P + s d - C|^2 = r^2 for P at the origin on the
// outer circle, C at (0, R) and d = (sin a, cos a): the inner circle of
// radius R - t where the ray meets it, else the outer circle again.
double rayThroughPipe(double radius, double thickness, double angle)
{
    const double b = -radius * std::cos(angle);
    const double inner = radius - thickness;
    const double discriminant = b * b - (radius * radius - inner * inner);
    if (discriminant < 0.0)
        return -2.0 * b;
    return -b - std::sqrt(discriminant);
}

TEST(WallLegPath, aLegEndsAtTheNextWallThatTheBeamMeets)
{
    const double radius = 50.0;
    const double thickness = 10.0;
    // asin(40 / 50) = 53.13 degrees: beyond it the beam misses the bore.
    for (double degrees : {-30.0, 0.0, 20.0, 45.0, 53.0, 54.0, 70.0, -70.0}) {
        const double angle = degrees * kPi / 180.0;
        const std::string what = std::to_string(degrees) + " degrees";
        EXPECT_NEAR(wallLegPath(true, thickness, radius, angle), rayThroughPipe(radius, thickness, angle), 1e-9)
            << "pipe, " << what;
        EXPECT_NEAR(wallLegPath(false, thickness, radius, angle), thickness / std::cos(angle), 1e-9)
            << "plate, " << what;
    }
    // A curved part without a radius counts as flat.
    EXPECT_NEAR(wallLegPath(true, thickness, 0.0, 0.5), thickness / std::cos(0.5), 1e-9);
    // A beam along a plate never meets its wall.
    const double along = wallLegPath(false, thickness, radius, kPi / 2);
    EXPECT_TRUE(!std::isfinite(along) || along > 1e12) << along;
}

} // namespace
