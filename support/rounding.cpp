#include "support/rounding.h"

#include <cmath>

double roundToStep(double value, double step)
{
    if (step == 0.0)
        return value;
    return step * std::round(value / step);
}

double ceilToStep(double value, double step)
{
    if (step == 0.0)
        return value;
    return step * std::ceil(value / step);
}

double roundToDecimals(double value, unsigned decimals)
{
    const double factor = std::pow(10.0, decimals);
    const double y = value * factor;
    if (!std::isfinite(y))
        return value;
    // qRound's rule, computed with doubles so that a scaled value beyond the
    // range of int is not undefined behaviour; inside that range the result
    // is the same.
    if (y >= 0.0)
        return std::trunc(y + 0.5) / factor;
    const double k = std::trunc(y - 1.0);
    return (std::trunc(y - k + 0.5) + k) / factor;
}
