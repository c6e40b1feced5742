#include "compute/tfm/wedgecrossing.h"

#include "compute/tfm/tfmdelaymodel.h"

#include "support/complexroot.h"
#include "support/fuzzycompare.h"
#include "support/polynomialroots.h"
#include "support/predicates.h"

#include <algorithm>

Optional<double> wedgeCrossing(const QPointF &element, const QPointF &target, double partVelocity, double wedgeVelocity,
                               double faceMin, double faceMax)
{
    const double ex = element.x();
    const double ez = element.y();
    const double qx = target.x();
    const double qz = target.y();
    if (fuzzyEqual(ex, qx, TfmDelayModel::straightTolerance))
        return qx;
    const double n = wedgeVelocity / partVelocity;
    if (n == 1.0) {
        const double slope = (qz - ez) / (qx - ex);
        const double x = ex - ez / slope;
        if (faceMin <= x && x <= faceMax)
            return x;
        return std::nullopt;
    }
    // (x - F)^2 ((G - x)^2 + I^2) = D (G - x)^2 ((x - F)^2 + H^2), monic.
    const double D = n * n;
    const double F = ex;
    const double H = ez;
    const double G = qx;
    const double I = qz;
    const double scale = 1.0 - D;
    const double a3 = (D - 1.0) * 2.0 * (F + G) / scale;
    const double a2 = ((F * F + G * G) * (1.0 - D) + 4.0 * F * G * (1.0 - D) - H * H * D + I * I) / scale;
    const double a1 = (2.0 * G * D * (F * (F + G) + H * H) - 2.0 * F * (G * (F + G) + I * I)) / scale;
    const double a0 = (F * F * (G * G + I * I) - (F * F + H * H) * G * G * D) / scale;
    ComplexRoot roots[4];
    solveQuartic(a3, a2, a1, a0, roots[0], roots[1], roots[2], roots[3]);
    const double lo = std::max(faceMin, std::min(ex, qx));
    const double hi = std::min(faceMax, std::max(ex, qx));
    const ComplexRoot &best =
        *std::min_element(std::begin(roots), std::end(roots), compareByDistanceToInterval(lo, hi, qx, ex));
    if (best.imag == 0.0 && !std::isnan(best.real) && lo <= best.real && best.real <= hi)
        return best.real;
    return std::nullopt;
}
