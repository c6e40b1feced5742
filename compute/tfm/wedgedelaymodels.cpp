/*
 * Computes the transmit and receive times between an element and a point for the wedge models.
 * Most legs go through wedgeLegTime, aimed at the point or at an image of it, so that a path with
 * a reflection is timed as one straight line below the face. The transmit leg of model 3 is
 * instead summed in three pieces, as its velocity changes at the back wall.
 */
#include "compute/tfm/wedgedelaymodels.h"

#include "compute/tfm/contactdelaymodels.h"
#include "compute/tfm/wedgecrossing.h"

#include "support/fuzzycompare.h"

namespace {

// The time of one leg: through the wedge to the crossing toward the target
// found with the refraction velocity, then to the target at the part
// velocity; the no-path time without a crossing.
double wedgeLegTime(const DelayModelParams &params, const QPointF &element, const QPointF &target, double refraction,
                    double part)
{
    // The refraction velocity decides only where the ray crosses the face; the time in the part
    // uses the other one. Models 5 and 7 pass v[0] for the first and v[1] for the second.
    const Optional<double> x =
        wedgeCrossing(element, target, refraction, params.legs.wedgeVelocity, params.interfaceMin, params.interfaceMax);
    if (!x)
        return TfmDelayModel::noPathTime;
    const QPointF crossing(*x, 0.0);
    // An element 10 above the face and a target 30 straight below it, at velocities 2 and 6, give
    // 10 / 2 + 30 / 6 = 10.
    return distance2d(element, crossing) / params.legs.wedgeVelocity + distance2d(crossing, target) / part;
}

} // namespace

ElementTimes WedgeDelayModel2::travelTimes(const QPointF &element, const QPointF &point) const
{
    // With a single velocity in the list, front and back are the same and so are both times.
    const std::vector<double> &v = params().legs.velocities;
    return {wedgeLegTime(params(), element, point, v.front(), v.front()),
            wedgeLegTime(params(), element, point, v.back(), v.back())};
}

ElementTimes WedgeDelayModel3::travelTimes(const QPointF &element, const QPointF &point) const
{
    const std::vector<double> &v = params().legs.velocities;
    const double thickness = params().thickness;
    // The transmit time stays at no path unless a crossing is found below; the receive time does
    // not depend on that. The list needs at least three velocities.
    ElementTimes times{noPathTime, wedgeLegTime(params(), element, point, v.back(), v[2])};
    const Optional<double> x = wedgeCrossing(element, reflectDepth({point, thickness}), v[0],
                                             params().legs.wedgeVelocity, params().interfaceMin, params().interfaceMax);
    if (x) {
        // Where the way out meets the back wall after the crossing.
        double wallX = *x;
        // For a vertical ray the divisor of the slope would be 0 or close to it; the wall is then
        // met straight below the crossing.
        if (!fuzzyEqual(*x, point.x(), straightTolerance)) {
            // The line from the crossing to the mirrored point is followed down to the wall's
            // depth. Crossing at x = 0, point at x = 30 and depth 10, thickness 20: slope = -30 /
            // -30 = 1, wallX = 20 / 1 = 20.
            const double slope = (0.0 - (2.0 * thickness - point.y())) / (*x - point.x());
            wallX = (slope * *x + thickness) / slope;
        }
        const QPointF crossing(*x, 0.0);
        const QPointF wall(wallX, thickness);
        times.transmit = distance2d(element, crossing) / params().legs.wedgeVelocity + distance2d(crossing, wall) / v[0]
            + distance2d(wall, point) / v[1];
    }
    return times;
}

ElementTimes WedgeDelayModel4::travelTimes(const QPointF &element, const QPointF &point) const
{
    const double v0 = params().legs.firstLegVelocity();
    const double time = wedgeLegTime(params(), element, reflectDepth({point, params().thickness}), v0, v0);
    return {time, time};
}

ElementTimes WedgeDelayModel5::travelTimes(const QPointF &element, const QPointF &point) const
{
    // The two legs aim at different images of the point, so one may lack a path while the other
    // has one.
    const std::vector<double> &v = params().legs.velocities;
    return {wedgeLegTime(params(), element, reflectDepth({point, params().thickness}), v[0], v[1]),
            wedgeLegTime(params(), element, reflectDepthBeyond({point, params().thickness}), v[0], v[1])};
}

ElementTimes WedgeDelayModel6::travelTimes(const QPointF &element, const QPointF &point) const
{
    const double v0 = params().legs.firstLegVelocity();
    const double time = wedgeLegTime(params(), element, reflectDepthBeyond({point, params().thickness}), v0, v0);
    return {time, time};
}

ElementTimes WedgeDelayModel7::travelTimes(const QPointF &element, const QPointF &point) const
{
    const std::vector<double> &v = params().legs.velocities;
    return {wedgeLegTime(params(), element, reflectDepthScaled({point, params().thickness}), v[0], v[1]),
            wedgeLegTime(params(), element, reflectDepthBeyond({point, params().thickness}), v[0], v[1])};
}
