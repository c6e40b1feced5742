/*
 * Stateless formulas for near fields, apertures and beam geometry. apertureNearField builds the
 * active aperture from its elements and passes it to nearFieldLength, which takes its factor from
 * rectangularNearFieldFactor or uses the round one. Angles come in as degrees and are converted
 * just before the sine or cosine.
 */
#include "support/transducerformulas.h"

#include "support/intersections.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kRoundApertureFactor = 1.0;
// Least-squares fit c1 r^3 - c2 r^2 + c3 r + c4 of the tabulated near-field
// factors of rectangular apertures (ratio 0.1 to 1, within 0.005).
constexpr double kFactorC1 = 0.6935;
constexpr double kFactorC2 = 0.3753;
constexpr double kFactorC3 = 0.0661;
constexpr double kFactorC4 = 0.9863;
constexpr double kFactorExponent = 3.0;
// Direction offset of the first beam from the second, in degrees.
constexpr double kBeamOffset = 90.0;

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// Unit vector at the angle, measured from the x axis; added to a start point it gives a second
// point of the beam's line.
Point2D direction(double degrees)
{
    return Point2D(std::cos(radians(degrees)), std::sin(radians(degrees)));
}

} // namespace

double nearFieldLength(const std::pair<double, double> &sides, double wavelength, bool rectangular)
{
    // Sorting the sides keeps the ratio at or below 1, the range of the fit, whichever side comes
    // first. Sides 10 and 20 with wavelength 2 give 400 / 8 = 50 for a round aperture, and about
    // 50.6 with the rectangular factor 1.012 at ratio 0.5.
    const auto [shorter, longer] = std::minmax(sides.first, sides.second);
    const double k = rectangular ? rectangularNearFieldFactor(shorter / longer) : kRoundApertureFactor;
    return k * longer * longer / (4.0 * wavelength);
}

double rectangularNearFieldFactor(double ratio)
{
    return kFactorC1 * std::pow(ratio, kFactorExponent) - kFactorC2 * ratio * ratio + kFactorC3 * ratio + kFactorC4;
}

double apertureNearField(double elementCount, double width, double elevation, double gap, double frequency,
                         bool rectangular, double velocity, double p, double q, double scale, double path)
{
    const double n = std::trunc(elementCount);
    // There is one gap fewer than elements: 16 elements of 0.5 with gaps of 0.1 span 8 + 1.5 =
    // 9.5.
    const double aperture = n * width + (n - 1.0) * gap;
    const double nearField = nearFieldLength({aperture, elevation}, velocity / frequency, rectangular);
    // The path term vanishes when p equals q; with p / q = 0.5, half the path is added.
    return scale * nearField + path * (1.0 - p / q);
}

double apertureLength(unsigned elementCount, double width, double gap)
{
    // Subtracting 1.0 moves the count to double, so an unsigned 0 does not wrap round.
    return elementCount * width + (elementCount - 1.0) * gap;
}

double circularNearField(double diameter, double wavelength)
{
    return diameter * diameter / (4.0 * wavelength);
}

double nearFieldOffset(double p, double q, double r, double x)
{
    return p - (q / r) * x + x;
}

double snellVelocity(double angle1, double angle2, double velocity1)
{
    // With angle1 = 30, angle2 = 90 and velocity1 = 1000 the result is 2000.
    return velocity1 * std::sin(radians(angle2)) / std::sin(radians(angle1));
}

double beamCrossingDistance(double p, double q, double angle, double s)
{
    // For p = 5, q = 2, angle 0 and s = 4, one beam rises from (3, 0) and the other runs along y =
    // 4; they cross at (3, 4), a distance of 4.
    const Point2D startA(p - q, 0.0);
    const Point2D startB(0.0, s);
    const Optional<Point2D> crossing =
        lineIntersection(startA, startA + direction(angle + kBeamOffset), startB, startB + direction(angle));
    if (!crossing)
        throw std::runtime_error("The two beams are parallel");
    return (*crossing - startA).norm();
}
