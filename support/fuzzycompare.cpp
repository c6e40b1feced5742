#include "support/fuzzycompare.h"

#include <algorithm>
#include <cmath>

bool fuzzyEqual(double a, double b, double eps)
{
    // The plain equality keeps equal infinities equal: their difference is
    // NaN, and writers must not take an unchanged infinity for a change.
    return a == b || std::abs(a - b) <= eps;
}

bool isNearZero(double a, double eps)
{
    return std::abs(a) <= eps;
}

bool fuzzyEqualRelative(double a, double b, double k)
{
    return std::abs(a - b) <= std::min(std::abs(k * a), std::abs(k * b));
}
