/*
 * Checks the closed-form solvers for quadratic, cubic and quartic equations. Roots are compared
 * with known factorings and, for some cubics and every quartic, also put back into the polynomial.
 * The order of the roots is part of what is tested: the quadratic gives the added square root
 * first, and the quartic gives two such pairs. Cubic and quartic take no leading coefficient,
 * since it is 1.
 */
#include "support/complexroot.h"
#include "support/polynomialroots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>

namespace {

constexpr double kTolerance = 1e-9;

struct QuarticCase
{
    const char *name;
    // Coefficients of x^4 + a x^3 + b x^2 + c x + d.
    double a, b, c, d;
    ComplexRoot expected[4]; // in the solver's order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// QuarticCase; without it a failing case would be printed as raw bytes.
void PrintTo(const QuarticCase &c, std::ostream *os)
{
    *os << c.name;
}

class SolveQuartic : public testing::TestWithParam<QuarticCase>
{
};

std::complex<double> quarticAt(const QuarticCase &q, const ComplexRoot &r)
{
    const std::complex<double> x(r.real, r.imag);
    // Horner's scheme, started with the leading 1. At a root the result is 0 apart from rounding.
    return (((x + q.a) * x + q.b) * x + q.c) * x + q.d;
}

} // namespace

TEST(SolveQuadratic, givesRealRootsWithTheAddedSquareRootFirst)
{
    // Start values that are no root show that the solver writes both parts, also an imaginary part
    // of zero.
    ComplexRoot first{9.0, 9.0};
    ComplexRoot second{9.0, 9.0};
    // The discriminant is 4 + 96 = 100, so the roots are (2 + 10) / 4 = 3 and (2 - 10) / 4 = -2.
    solveQuadratic(2.0, -2.0, -12.0, first, second); // 2 (x - 3)(x + 2)
    EXPECT_DOUBLE_EQ(first.real, 3.0);
    EXPECT_EQ(first.imag, 0.0);
    EXPECT_DOUBLE_EQ(second.real, -2.0);
    EXPECT_EQ(second.imag, 0.0);

    solveQuadratic(1.0, -4.0, 4.0, first, second); // double root
    EXPECT_DOUBLE_EQ(first.real, 2.0);
    EXPECT_DOUBLE_EQ(second.real, 2.0);
}

TEST(SolveQuadratic, givesAConjugatePairForANegativeDiscriminant)
{
    ComplexRoot first;
    ComplexRoot second;
    solveQuadratic(1.0, 2.0, 5.0, first, second); // -1 +- 2i
    EXPECT_DOUBLE_EQ(first.real, -1.0);
    EXPECT_DOUBLE_EQ(first.imag, 2.0);
    EXPECT_DOUBLE_EQ(second.real, -1.0);
    EXPECT_DOUBLE_EQ(second.imag, -2.0);
}

TEST(SolveQuadratic, givesNoFiniteRootsWithoutASquareTerm)
{
    ComplexRoot first;
    ComplexRoot second;
    solveQuadratic(0.0, 2.0, -4.0, first, second);
    // One infinite or NaN real part is enough to pass, so a caller that may have a zero square
    // term must test both roots before using either.
    EXPECT_FALSE(std::isfinite(first.real) && std::isfinite(second.real));
}

TEST(RealCubicRoot, keepsTheSignOfNegativeCubeRoots)
{
    // x^3 + 8. std::pow with a negative base and a fractional exponent gives NaN, so a cube root
    // has to treat the sign apart.
    EXPECT_NEAR(realCubicRoot(0.0, 0.0, 8.0), -2.0, kTolerance);
    EXPECT_NEAR(realCubicRoot(0.0, 0.0, -27.0), 3.0, kTolerance);
    // x^3 - 3x + 4 has just one real root, as its discriminant 108 - 432 is negative.
    const double x = realCubicRoot(0.0, -3.0, 4.0);
    EXPECT_NEAR(x, -2.1958, 1e-4);
    EXPECT_NEAR(x * x * x - 3.0 * x + 4.0, 0.0, kTolerance);
}

TEST(RealCubicRoot, givesTheLargestOfThreeRealRoots)
{
    // (x - 1)(x - 2)(x - 3)
    EXPECT_NEAR(realCubicRoot(-6.0, 11.0, -6.0), 3.0, kTolerance);
    // (x + 1)(x + 2)(x + 4)
    EXPECT_NEAR(realCubicRoot(7.0, 14.0, 8.0), -1.0, kTolerance);
}

TEST(RealCubicRoot, findsTripleAndDoubleRoots)
{
    EXPECT_NEAR(realCubicRoot(-6.0, 12.0, -8.0), 2.0, kTolerance); // (x - 2)^3
    EXPECT_NEAR(realCubicRoot(0.0, 0.0, 0.0), 0.0, kTolerance);
    // (x - 1)^2 (x + 2): both real roots are the answer's candidates.
    const double x = realCubicRoot(0.0, -3.0, 2.0);
    // Rounding may lead to either 1 or -2 here, so only the value of the polynomial is checked,
    // not which root came out.
    EXPECT_NEAR(x * x * x - 3.0 * x + 2.0, 0.0, kTolerance);
}

TEST_P(SolveQuartic, givesTheRootsInFerrarisOrder)
{
    const QuarticCase q = GetParam();
    ComplexRoot roots[4];
    solveQuartic(q.a, q.b, q.c, q.d, roots[0], roots[1], roots[2], roots[3]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(roots[i].real, q.expected[i].real, kTolerance) << q.name << " root " << i;
        EXPECT_NEAR(roots[i].imag, q.expected[i].imag, kTolerance) << q.name << " root " << i;
        // The bound is wider than kTolerance because an error in a root is multiplied by the slope
        // there: at x = 4 of the first case the slope is 3 * 2 * 1 = 6.
        EXPECT_NEAR(std::abs(quarticAt(q, roots[i])), 0.0, 1e-7) << q.name << " root " << i;
    }
}

// Each group of four is two pairs with the plus root first. For x^4+1 the conjugates with the
// positive real part come before those with the negative one, so sorting the roots by size would
// not give this order.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveQuartic,
    testing::Values(
        QuarticCase{"(x-1)(x-2)(x-3)(x-4)", -10, 35, -50, 24, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}},
        QuarticCase{
            "x^4+1",
            0,
            0,
            0,
            1,
            {{M_SQRT1_2, M_SQRT1_2}, {M_SQRT1_2, -M_SQRT1_2}, {-M_SQRT1_2, M_SQRT1_2}, {-M_SQRT1_2, -M_SQRT1_2}}},
        QuarticCase{"(x^2-1)(x^2-4)", 0, -5, 0, 4, {{2, 0}, {1, 0}, {-1, 0}, {-2, 0}}},
        // R is 0 here, so the second formula of D and E applies.
        QuarticCase{"(x^2+1)(x-1)(x+1)", 0, 0, 0, -1, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
        QuarticCase{"x^4", 0, 0, 0, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}}));

// -0.0 equals 0.0, so the tolerance checks above cannot see the sign. Here the pairs are (4, 3)
// and (2, 1), and the second root of each carries -0.0, as the negated part of a conjugate pair
// would.
TEST(SolveQuartic, realPairsCarryNegatedZeroImaginaryParts)
{
    ComplexRoot roots[4];
    solveQuartic(-10, 35, -50, 24, roots[0], roots[1], roots[2], roots[3]);
    EXPECT_FALSE(std::signbit(roots[0].imag));
    EXPECT_TRUE(std::signbit(roots[1].imag));
    EXPECT_FALSE(std::signbit(roots[2].imag));
    EXPECT_TRUE(std::signbit(roots[3].imag));
}
