#include "support/rootinbracket.h"

#include "support/fuzzycompare.h"
#include "support/rootfunction.h"

#include <cmath>
#include <stdexcept>
#include <utility>

double findRootInBracket(const RootFunction &f, double a, double b, double tol, int maxIter)
{
    double fa = f.value(a);
    double fb = f.value(b);
    // Written as a negated test so that a NaN end value is refused too.
    if (!(fa * fb < 0.0))
        throw std::invalid_argument("Ends do not bracket a root");
    if (std::abs(fb) > std::abs(fa)) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    double c = a;
    double fc = fa;
    double d = 0.0; // not read before the first interpolated step sets it
    bool bisected = true;
    int iterations = 0;
    while (std::abs(fb) > tol && iterations < maxIter) {
        if (std::abs(b - a) <= tol)
            return b;
        double s = 0.0;
        if (fuzzyEqual(fa, fc, tol) || fuzzyEqual(fb, fc, tol)) {
            s = b - fb * (b - a) / (fb - fa);
        } else {
            s = a * fb * fc / ((fa - fb) * (fa - fc)) + b * fa * fc / ((fb - fa) * (fb - fc))
                + c * fa * fb / ((fc - fa) * (fc - fb));
        }
        const double quarter = (3.0 * a + b) / 4.0;
        const bool outside = !((s > quarter && s < b) || (s < quarter && s > b));
        if (outside || (bisected && std::abs(s - b) >= std::abs(b - c) / 2.0)
            || (!bisected && std::abs(s - b) >= std::abs(c - d) / 2.0) || (bisected && std::abs(b - c) < tol)
            || (!bisected && std::abs(c - d) < tol)) {
            s = (a + b) / 2.0;
            bisected = true;
        } else {
            bisected = false;
        }
        const double fs = f.value(s);
        d = c;
        c = b;
        fc = fb;
        if (fa * fs < 0.0) {
            b = s;
            fb = fs;
        } else {
            a = s;
            fa = fs;
        }
        if (std::abs(fb) > std::abs(fa)) {
            std::swap(a, b);
            std::swap(fa, fb);
        }
        ++iterations;
    }
    if (iterations < maxIter)
        return b;
    throw std::invalid_argument("Root finder reached its iteration limit");
}
