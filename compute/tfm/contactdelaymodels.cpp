/*
 * Computes the two travel times between an element and a point for a probe directly on the part,
 * one class per kind of path. Paths that touch a wall are mostly measured as straight lines to a
 * reflected image of the point, divided by a leg velocity; ContactDelayModel3 instead locates the
 * wall point, because its velocity may change there.
 */
#include "compute/tfm/contactdelaymodels.h"

#include "support/fuzzycompare.h"

#include <cmath>

// A plain root: std::hypot's guard against overflow, which lengths in mm
// never need, cost a tenth of a wedge leg's time.
double distance2d(const QPointF &a, const QPointF &b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

ElementTimes ContactDelayModel2::travelTimes(const QPointF &element, const QPointF &point) const
{
    const std::vector<double> &v = params().legs.velocities;
    // Both ways run along the same line, so one distance serves two velocities.
    const double d = distance2d(element, point);
    return {d / v[0], d / v[1]};
}

ElementTimes ContactDelayModel3::travelTimes(const QPointF &element, const QPointF &point) const
{
    const std::vector<double> &v = params().legs.velocities;
    const double thickness = params().thickness;
    // Where the way out meets the back wall: on the line to the mirror image.
    double x = element.x();
    // Directly below the element the slope's divisor would vanish; the wall point then keeps the
    // element's x.
    if (!fuzzyEqual(element.x(), point.x(), straightTolerance)) {
        // The image lies at depth 2 * thickness - y. For an element at (0, 0), a point at (15, 10)
        // and thickness 20 it is (15, 30): the slope is 2 and the wall is met at x = 10.
        const double slope = (element.y() - (2.0 * thickness - point.y())) / (element.x() - point.x());
        x = (slope * element.x() + thickness) / slope;
    }
    const QPointF wall(x, thickness);
    // Needs three velocities: to the wall, from the wall to the point, and for the direct way.
    return {distance2d(element, wall) / v[0] + distance2d(wall, point) / v[1], distance2d(element, point) / v[2]};
}

ElementTimes ContactDelayModel4::travelTimes(const QPointF &element, const QPointF &point) const
{
    // Both ways use the same image and the same velocity, so the distance is computed once.
    const double d = distance2d(element, reflectDepth({point, params().thickness}));
    const double v = params().legs.firstLegVelocity();
    return {d / v, d / v};
}

ElementTimes ContactDelayModel5::travelTimes(const QPointF &element, const QPointF &point) const
{
    const double v = params().legs.firstLegVelocity();
    // The two ways use different images here, so neither distance can stand for the other.
    return {distance2d(element, reflectDepth({point, params().thickness})) / v,
            distance2d(element, reflectDepthBeyond({point, params().thickness})) / v};
}

ElementTimes ContactDelayModel6::travelTimes(const QPointF &element, const QPointF &point) const
{
    const double d = distance2d(element, reflectDepthBeyond({point, params().thickness}));
    const double v = params().legs.firstLegVelocity();
    return {d / v, d / v};
}

ElementTimes ContactDelayModel7::travelTimes(const QPointF &element, const QPointF &point) const
{
    const double v = params().legs.firstLegVelocity();
    // Shares its second time with ContactDelayModel5; the first is measured to another image.
    return {distance2d(element, reflectDepthScaled({point, params().thickness})) / v,
            distance2d(element, reflectDepthBeyond({point, params().thickness})) / v};
}
