#pragma once

// What the focal-law benchmarks share: the 64-element probe on a
// 36-degree wedge of their sector scan (sectorWedgeProbe), and the plain
// solve of Snell's quartic that they are measured beside.

#include "support/complexroot.h"
#include "support/pointtypes.h"
#include "support/polynomialroots.h"
#include "tests/common/sectorwedgeprobe.h"

#include <algorithm>
#include <cmath>

constexpr double kSectorBenchPi = 3.14159265358979323846;
constexpr double kSectorBenchPartVelocity = 3.24;

// The plain flat solve: Snell's quartic, the real root nearest either end.
inline Point3D sectorBenchFlatEntry(const Point3D &origin, const Point3D &target, double vw)
{
    const double bigD = target.x() - origin.x();
    const double h = -origin.z();
    const double d = target.z();
    const double ratio = kSectorBenchPartVelocity / vw;
    const double m = ratio * ratio;
    const double k = m - 1.0;
    ComplexRoot roots[4];
    solveQuartic(-2.0 * bigD, bigD * bigD + (m * d * d - h * h) / k, 2.0 * bigD * h * h / k, -bigD * bigD * h * h / k,
                 roots[0], roots[1], roots[2], roots[3]);
    double best = std::nan("");
    for (const ComplexRoot &root : roots) {
        if (std::abs(root.imag) >= 1e-9 || std::isnan(root.real))
            continue;
        const double t = root.real;
        if (std::isnan(best)
            || std::min(std::abs(t), std::abs(t - bigD)) < std::min(std::abs(best), std::abs(best - bigD)))
            best = t;
    }
    return Point3D(origin.x() + best, origin.y(), 0.0);
}
