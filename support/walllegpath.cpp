#include "support/walllegpath.h"

#include <cmath>

double wallLegPath(bool curved, double thickness, double radius, double angle)
{
    const double slanted = thickness / std::cos(angle);
    // The path is the same for a beam tilted either way.
    const double tilt = std::fabs(angle);
    if (!curved || tilt <= wallLegStraightTolerance || radius <= 0.0)
        return slanted;
    const double inner = radius - thickness;
    if (tilt > std::asin(inner / radius))
        return 2.0 * radius * std::cos(tilt); // the beam misses the inner wall
    return inner * std::sin(std::asin(radius * std::sin(tilt) / inner) - tilt) / std::sin(tilt);
}
