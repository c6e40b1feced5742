#pragma once

#include "support/complexroot.h" // the comparator reads the roots' parts

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// Predicates and comparators for the standard algorithms; each function
// returns a callable that keeps what the caller gives it.

// Orders roots by their distance to the nearer of p and q; real roots with a
// real part in [lo, hi] come first, nearest first, every other root after
// them. With std::min_element the earlier of two equally near roots wins.
inline auto compareByDistanceToInterval(double lo, double hi, double p, double q)
{
    const auto key = [=](const ComplexRoot &r) {
        if (r.imag == 0.0 && !std::isnan(r.real) && lo <= r.real && r.real <= hi)
            return std::min(std::abs(r.real - p), std::abs(r.real - q));
        return std::numeric_limits<double>::max();
    };
    return [key](const ComplexRoot &r1, const ComplexRoot &r2) { return key(r1) < key(r2); };
}

// True for an item whose limit is at or above v.
inline auto isWithinUpperBound(double v)
{
    return [v](const auto &item) { return item.limit >= v; };
}

// True for an item whose limit is below v.
inline auto exceedsUpperBound(double v)
{
    return [v](const auto &item) { return v > item.limit; };
}

// True for a text whose leading base-10 integer (after blanks, with an
// optional sign; the rest ignored, as std::strtol reads it) equals n.
inline auto parsedIntEquals(int n)
{
    return [n](const QString &text) { return std::strtol(text.toLatin1().constData(), nullptr, 10) == n; };
}

// True for anything.
inline auto alwaysTrue()
{
    return [](const auto &...) { return true; };
}
