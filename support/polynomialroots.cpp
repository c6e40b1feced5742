#include "support/polynomialroots.h"

#include "support/complexroot.h"

#include <cmath>

namespace {

constexpr double kEpsilon = 1e-10;

// The square root of a possibly negative number as a complex value; a
// magnitude within the tolerance gives 0.
ComplexRoot complexSqrt(double square)
{
    if (std::abs(square) <= kEpsilon)
        return {};
    if (square >= 0.0)
        return {std::sqrt(square), 0.0};
    return {0.0, std::sqrt(-square)};
}

} // namespace

void solveQuadratic(double a, double b, double c, ComplexRoot &first, ComplexRoot &second)
{
    const double disc = b * b - 4.0 * a * c;
    if (disc >= 0.0) {
        const double s = std::sqrt(disc);
        first = {(-b + s) / (2.0 * a), 0.0};
        second = {(-b - s) / (2.0 * a), 0.0};
    } else {
        const double re = -b / (2.0 * a);
        const double im = std::sqrt(-disc) / (2.0 * a);
        first = {re, im};
        second = {re, -im};
    }
}

double realCubicRoot(double a, double b, double c)
{
    const double q = (3.0 * b - a * a) / 9.0;
    const double r = (9.0 * a * b - 27.0 * c - 2.0 * a * a * a) / 54.0;
    const double d = q * q * q + r * r;
    if (d >= 0.0) {
        const double sqrtD = std::sqrt(d);
        const double s = std::abs(d) > kEpsilon ? sqrtD : 0.0;
        const double sArg = r + s;
        const double tArg = r - sqrtD;
        const double bigS = std::abs(sArg) <= kEpsilon ? 0.0 : std::cbrt(sArg);
        const double bigT = std::abs(tArg) < kEpsilon ? 0.0 : std::cbrt(tArg);
        return bigS + bigT - a / 3.0;
    }
    if (std::abs(q) <= kEpsilon)
        return -a / 3.0;
    const double theta = std::acos(r / std::sqrt(-q * q * q));
    return 2.0 * std::sqrt(-q) * std::cos(theta / 3.0) - a / 3.0;
}

void solveQuartic(double a, double b, double c, double d, ComplexRoot &x1, ComplexRoot &x2, ComplexRoot &x3,
                  ComplexRoot &x4)
{
    const double y = realCubicRoot(-b, a * c - 4.0 * d, 4.0 * b * d - c * c - a * a * d);
    const double rSquare = a * a / 4.0 - b + y;
    // Below -eps the square root is NaN and so are all four roots.
    const double r = std::abs(rSquare) > kEpsilon ? std::sqrt(rSquare) : 0.0;

    const double base = 0.75 * a * a - 2.0 * b;
    double dSquare = 0.0;
    double eSquare = 0.0;
    if (std::abs(r) > kEpsilon) {
        const double term = (4.0 * a * b - 8.0 * c - a * a * a) / (4.0 * r);
        dSquare = base - rSquare + term;
        eSquare = base - rSquare - term;
    } else {
        const double root = 2.0 * std::sqrt(y * y - 4.0 * d);
        dSquare = base + root;
        eSquare = base - root;
    }
    const ComplexRoot bigD = complexSqrt(dSquare);
    const ComplexRoot bigE = complexSqrt(eSquare);

    const double shift = -a / 4.0;
    x1 = {shift + r / 2.0 + bigD.real / 2.0, bigD.imag / 2.0};
    x2 = {shift + r / 2.0 - bigD.real / 2.0, -bigD.imag / 2.0};
    x3 = {shift - r / 2.0 + bigE.real / 2.0, bigE.imag / 2.0};
    x4 = {shift - r / 2.0 - bigE.real / 2.0, -bigE.imag / 2.0};
}
