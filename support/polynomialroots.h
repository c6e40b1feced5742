#pragma once

struct ComplexRoot;

// Closed-form roots of polynomials up to degree four. Quantities within a
// fixed absolute tolerance of 1e-10 count as zero. The solvers never throw:
// degenerate input gives infinite roots or roots that are not numbers, and
// callers keep the roots whose imaginary part is small enough for them and
// whose real part is a number.

// The roots of a x^2 + b x + c, the one with the added square root of the
// discriminant first (for a conjugate pair: the imaginary part
// sqrt(-disc) / 2a); a = 0 gives infinite or NaN roots.
void solveQuadratic(double a, double b, double c, ComplexRoot &first, ComplexRoot &second);

// One real root of x^3 + a x^2 + b x + c; with three real roots, the largest.
double realCubicRoot(double a, double b, double c);

// The four roots of x^4 + a x^3 + b x^2 + c x + d by Ferrari's method. With
// R and D, E the square roots of the method, the order is -a/4 + R/2 + D/2,
// -a/4 + R/2 - D/2, -a/4 - R/2 + E/2, -a/4 - R/2 - E/2; the second and fourth
// carry the negated imaginary part of the first and third.
void solveQuartic(double a, double b, double c, double d, ComplexRoot &x1, ComplexRoot &x2, ComplexRoot &x3,
                  ComplexRoot &x4);
