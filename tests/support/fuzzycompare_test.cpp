/*
 * Feeds number pairs with a tolerance to fuzzyEqual() and fuzzyEqualRelative(), and single values
 * to isNearZero(). The two pair functions share one row type but take it through separate
 * fixtures, each with its own table, and each row is tried in both orders. The rows concentrate on
 * exact boundaries, signed zeros, infinities and NaN, where a plain subtraction and comparison
 * would go wrong.
 */
#include "support/fuzzycompare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// For the relative comparison the tolerance is a factor, not a distance.
struct CompareCase
{
    double a;
    double b;
    double tolerance;
    bool equal;
};

// googletest finds this by the argument's type and prints failing rows with it instead of their
// raw bytes.
void PrintTo(const CompareCase &c, std::ostream *os)
{
    *os << c.a << ", " << c.b << " within " << c.tolerance;
}

// The tests and tables are tied to the fixture's name, so the rows for absolute tolerances never
// reach the relative comparison.
class FuzzyEqual : public testing::TestWithParam<CompareCase>
{
};

class FuzzyEqualRelative : public testing::TestWithParam<CompareCase>
{
};

} // namespace

TEST_P(FuzzyEqual, comparesTheDifferenceWithTheAbsoluteTolerance)
{
    const CompareCase c = GetParam();
    EXPECT_EQ(fuzzyEqual(c.a, c.b, c.tolerance), c.equal) << c.a << " " << c.b << " " << c.tolerance;
    EXPECT_EQ(fuzzyEqual(c.b, c.a, c.tolerance), c.equal) << "symmetry";
}

// 1.0, 1.5 and 0.5 are exact in binary, so the boundary row really tests equality with the
// tolerance. Equal infinities need care, since their difference is NaN and compares false with any
// tolerance. NaN equals nothing, not even itself or within an infinite tolerance.
INSTANTIATE_TEST_SUITE_P(Cases, FuzzyEqual,
                         testing::Values(CompareCase{1.0, 1.0 + 1e-9, 1e-6, true},
                                         CompareCase{1.0, 1.5, 0.5, true}, // at the boundary
                                         CompareCase{1.0, 1.5, 0.4999, false}, CompareCase{-2.0, 2.0, 3.0, false},
                                         CompareCase{3.25, 3.25, 0.0, true},
                                         CompareCase{3.25, std::nextafter(3.25, 4.0), 0.0, false},
                                         CompareCase{0.0, -0.0, 0.0, true}, CompareCase{1.0, kNaN, kInf, false},
                                         CompareCase{kNaN, kNaN, 1.0, false}, CompareCase{kInf, kInf, 0.0, true},
                                         CompareCase{kInf, -kInf, 1.0, false}, CompareCase{1e300, kInf, 1e300, false},
                                         CompareCase{1.0, 2.0, kInf, true}));

TEST(IsNearZero, acceptsMagnitudesUpToTheToleranceOnBothSides)
{
    EXPECT_TRUE(isNearZero(0.0, 0.0));
    EXPECT_TRUE(isNearZero(-0.0, 0.0));
    EXPECT_TRUE(isNearZero(0.25, 0.25));
    EXPECT_TRUE(isNearZero(-0.25, 0.25));
    // nextafter gives the very next double, the smallest step past the limit.
    EXPECT_FALSE(isNearZero(std::nextafter(0.25, 1.0), 0.25));
    EXPECT_FALSE(isNearZero(-1e-6, 1e-7));
    // An infinite tolerance accepts any number, but NaN is none.
    EXPECT_FALSE(isNearZero(kNaN, kInf));
    EXPECT_FALSE(isNearZero(-kInf, 1e300));
}

TEST_P(FuzzyEqualRelative, comparesTheDifferenceWithTheSmallerScaledMagnitude)
{
    const CompareCase c = GetParam();
    EXPECT_EQ(fuzzyEqualRelative(c.a, c.b, c.tolerance), c.equal) << c.a << " " << c.b << " " << c.tolerance;
    EXPECT_EQ(fuzzyEqualRelative(c.b, c.a, c.tolerance), c.equal) << "symmetry";
}

// For 100 and 101.5 the difference 1.5 exceeds 0.01 * 100 = 1.0. Against 0 the scaled magnitude is
// 0, so even 1e-300 differs, whatever the factor.
INSTANTIATE_TEST_SUITE_P(Cases, FuzzyEqualRelative,
                         testing::Values(CompareCase{100.0, 101.0, 0.01, true}, // 1 <= 1.0
                                         CompareCase{100.0, 101.5, 0.01, false},
                                         CompareCase{-100.0, -101.0, 0.01, true},
                                         CompareCase{-100.0, -101.0, -0.01, true}, // |k| counts
                                         CompareCase{0.0, 1e-300, 0.5, false}, CompareCase{0.0, 0.0, 0.0, true},
                                         CompareCase{5.0, 5.0, 0.0, true}, CompareCase{1.0, kNaN, 1.0, false}));
