/*
 * Checks rounding to a multiple of a step and to a number of decimals. Each table row is run
 * through the functions and compared with a tolerance of a few last bits, while separate tests
 * cover NaN, infinities and overflow. The two roundings treat negative halves differently, so one
 * cannot stand in for the other.
 */
#include "support/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct StepCase
{
    double value;
    double step;
    double rounded;
    double ceiled;
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.value << " by " << c.step;
}

class RoundingToStep : public testing::TestWithParam<StepCase>
{
};

struct DecimalsCase
{
    double value;
    unsigned decimals;
    double expected;
};

void PrintTo(const DecimalsCase &c, std::ostream *os)
{
    *os << c.value << " to " << c.decimals;
}

class RoundingToDecimals : public testing::TestWithParam<DecimalsCase>
{
};

} // namespace

TEST_P(RoundingToStep, givesTheNearestAndTheNextMultipleOfTheStep)
{
    const StepCase c = GetParam();
    EXPECT_DOUBLE_EQ(roundToStep(c.value, c.step), c.rounded) << c.value << " by " << c.step;
    EXPECT_DOUBLE_EQ(ceilToStep(c.value, c.step), c.ceiled) << c.value << " by " << c.step;
}

// A step of 0 returns the value unchanged. With 7.5 and -5 the quotient is -1.5: it rounds to -2,
// giving 10, and its ceiling is -1, giving 5, so a negative step makes ceilToStep go down.
INSTANTIATE_TEST_SUITE_P(Cases, RoundingToStep,
                         testing::Values(StepCase{7.5, 0.0, 7.5, 7.5},    // no step
                                         StepCase{-7.5, 0.0, -7.5, -7.5}, // no step
                                         StepCase{7.5, 5.0, 10.0, 10.0},  // half away from zero
                                         StepCase{-7.5, 5.0, -10.0, -5.0}, StepCase{7.1, 5.0, 5.0, 10.0},
                                         StepCase{10.0, 5.0, 10.0, 10.0}, StepCase{0.0, 5.0, 0.0, 0.0},
                                         StepCase{0.26, 0.25, 0.25, 0.5}, StepCase{7.5, -5.0, 10.0, 5.0}));

TEST(RoundingToStep, passesNaNAndInfinityThrough)
{
    // NaN is unequal even to itself, so it needs isnan, whereas infinities can be compared
    // directly.
    EXPECT_TRUE(std::isnan(roundToStep(kNaN, 5.0)));
    EXPECT_TRUE(std::isnan(ceilToStep(kNaN, 5.0)));
    EXPECT_EQ(roundToStep(kInf, 5.0), kInf);
    EXPECT_EQ(ceilToStep(-kInf, 5.0), -kInf);
}

TEST_P(RoundingToDecimals, roundsHalvesUpAsQtDoes)
{
    const DecimalsCase c = GetParam();
    EXPECT_DOUBLE_EQ(roundToDecimals(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

// Halves go towards positive infinity, so -2.5 becomes -2, where roundToStep would go away from
// zero. With one decimal, -0.25 is scaled to -2.5, rounded to -2 and scaled back to -0.2.
INSTANTIATE_TEST_SUITE_P(Cases, RoundingToDecimals,
                         testing::Values(DecimalsCase{1.23456, 3, 1.235}, DecimalsCase{1.23446, 3, 1.234},
                                         DecimalsCase{-1.23456, 3, -1.235}, DecimalsCase{0.5, 0, 1.0},
                                         DecimalsCase{-0.5, 0, 0.0}, DecimalsCase{2.5, 0, 3.0},
                                         DecimalsCase{-2.5, 0, -2.0}, DecimalsCase{-2.6, 0, -3.0},
                                         DecimalsCase{-0.25, 1, -0.2}, DecimalsCase{0.0, 4, 0.0},
                                         DecimalsCase{7.0, 0, 7.0},
                                         // Scaled beyond 32-bit integers.
                                         DecimalsCase{123456789.126, 2, 123456789.13}, DecimalsCase{-5e9, 0, -5e9}));

TEST(RoundingToDecimals, leavesValuesThatCannotBeScaledAlone)
{
    EXPECT_TRUE(std::isnan(roundToDecimals(kNaN, 2)));
    EXPECT_EQ(roundToDecimals(kInf, 2), kInf);
    EXPECT_EQ(roundToDecimals(-kInf, 2), -kInf);
    // Scaling by 1e20 would exceed the range of a double and give infinity, so the value has to
    // come back as it was.
    EXPECT_EQ(roundToDecimals(1e300, 20), 1e300);
}
