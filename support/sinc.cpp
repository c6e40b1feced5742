/*
 * Computes the quotient directly, with a separate branch around zero, where it would be 0 / 0.
 */
#include "support/sinc.h"

#include <QtMath>
#include <cmath>

namespace {

constexpr double kNearZero = 1e-9;

} // namespace

double sinc(double x)
{
    if (std::abs(x) <= kNearZero)
        return 1.0;
    const double px = M_PI * x;
    return std::sin(px) / px;
}
