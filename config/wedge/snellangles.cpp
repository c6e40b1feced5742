/*
 * Computes refraction and critical angles, turning the cases without a transmitted ray into fixed
 * answers.
 */
#include "config/wedge/snellangles.h"

#include "support/fuzzycompare.h"
#include "support/refraction.h"

#include <cmath>

namespace snellangles {

namespace {

constexpr double kDegreesPerRadian = 180.0 / M_PI;

} // namespace

double transmittedAngle(double angle, double fromVelocity, double toVelocity)
{
    const double radians = angle / kDegreesPerRadian;
    // For 30 degrees from velocity 2 to 3 the ratio is 3 * 0.5 / 2 = 0.75, which gives about 48.6
    // degrees.
    const double ratio = toVelocity * std::sin(radians) / fromVelocity;
    if (std::isnan(ratio) || ratio < 0.0 || isNearZero(ratio, kTolerance))
        return 0.0;
    // Past these tests refractDirection sees only ratios between 0 and 1.
    if (ratio >= 1.0)
        return kGrazingAngle;
    // The ray runs down through the face, whose normal is the y axis.
    const Point2D incoming(std::sin(radians), -std::cos(radians));
    const Optional<Point2D> through = refractDirection(incoming, Point2D(0.0, 1.0), toVelocity / fromVelocity);
    if (!through)
        return kGrazingAngle;
    return std::atan2(through->x(), -through->y()) * kDegreesPerRadian;
}

double criticalAngle(double incidentVelocity, double refractedVelocity)
{
    // Equal velocities are caught here. For 2 against 4 the result is asin(0.5), 30 degrees.
    if (incidentVelocity >= refractedVelocity || fuzzyEqual(incidentVelocity, refractedVelocity, kTolerance))
        return kGrazingAngle;
    return std::asin(incidentVelocity / refractedVelocity) * kDegreesPerRadian;
}

} // namespace snellangles
