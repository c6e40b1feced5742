/*
 * Checks that optionalValue gives back the stored value and throws when there is none.
 */
#include "support/optional.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

TEST(OptionalValue, givesTheValueOfAnEngagedRecord)
{
    const Optional<std::pair<double, double>> pair = std::make_pair(1.5, -2.0);
    EXPECT_EQ(optionalValue(pair).second, -2.0);
    // Zero is a value, not a sign of emptiness.
    const Optional<float> zero = 0.0f;
    EXPECT_EQ(optionalValue(zero), 0.0f);
}

TEST(OptionalValue, throwsARuntimeErrorForAnEmptyRecord)
{
    const Optional<double> empty;
    EXPECT_THROW(optionalValue(empty), std::runtime_error);
}
