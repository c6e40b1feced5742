#include "support/sinc.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNearZero = 1e-9;

} // namespace

double sinc(double x)
{
    if (std::abs(x) <= kNearZero)
        return 1.0;
    const double px = kPi * x;
    return std::sin(px) / px;
}
