/*
 * Turns beam distances and range ends into ruler values, changing the caller's variables in place
 * and keeping no state between calls.
 */
#include "layout/viewframe/rulervalues.h"

#include "support/unitname.h"

#include <cmath>
#include <utility>

namespace rulervalues {

double cosineRuleOffset(double a, double b, double angle)
{
    const double square = a * a + b * b - 2.0 * a * b * std::cos(angle);
    return b - std::sqrt(std::max(square, 0.0));
}

bool curvedPartDepth(double &x, double radius, double thickness, double angle)
{
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0.0))
        return false;
    const double chord = radius * std::cos(angle);
    double legLength = 0.0;
    double legDepth = 0.0;
    // With radius 100 and thickness 20 the limit is asin(0.8), about 53 degrees: a beam at 60
    // degrees turns back at a depth of about 13.4.
    if (std::asin((radius - thickness) / radius) < angle) {
        // The beam misses the inner wall and comes back to the outer one.
        legLength = chord;
        legDepth = (linearEndPosition - std::sin(angle)) * radius;
    } else {
        // The nearer of the beam's two crossings with the inner wall.
        legLength = chord - std::sqrt(std::max(chord * chord - (2.0 * radius - thickness) * thickness, 0.0));
        legDepth = thickness;
    }
    if (!(legLength > 0.0) || !std::isfinite(legLength))
        return false;
    // At angle 0, radius 100 and thickness 20, a leg is 20 long: x = 30 lies in leg 1 and becomes
    // 2 * 20 - 10 = 30, so depth keeps growing over the legs instead of folding back.
    const double legs = std::floor(x / legLength);
    if (!std::isfinite(legs))
        return false;
    // Odd legs run back towards the outer wall.
    if (std::fmod(legs, 2.0) != 0.0)
        x = (legs + 1.0) * legDepth - cosineRuleOffset(legLength * (legs + 1.0) - x, radius, angle);
    else
        x = legs * legDepth + cosineRuleOffset(x - legLength * legs, radius, angle);
    return true;
}

int rescaleRulerUnit(float &first, float &second, double &origin, int &unit)
{
    const int before = unit;
    // The width is taken without its sign, as the ends may run downwards: 12000 to 0 mm becomes 12
    // to 0 m.
    if (unit == Unit::Millimetre && std::fabs(double(second) - first) > metreRescaleThreshold) {
        first = float(first / millimetresPerMetre);
        second = float(second / millimetresPerMetre);
        origin /= millimetresPerMetre;
        unit = Unit::Metre;
    }
    return before;
}

void orderEnds(float &first, float &second, bool &reversed)
{
    if (first == second)
        second = float(double(second) + equalEndsIncrement);
    if (second < first) {
        std::swap(first, second);
        // Only set, never cleared: for ends already in order the caller's initial value stands.
        reversed = true;
    }
}

} // namespace rulervalues
