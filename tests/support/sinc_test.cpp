#include "support/sinc.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Sinc, isOneAtZeroAndVanishesAtNonZeroIntegers)
{
    EXPECT_EQ(sinc(0.0), 1.0);
    EXPECT_EQ(sinc(-1e-12), 1.0);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NEAR(sinc(n), 0.0, 1e-15) << n;
        EXPECT_NEAR(sinc(-n), 0.0, 1e-15) << -n;
    }
}

TEST(Sinc, isTheNormalisedCardinalSineBetween)
{
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(sinc(0.5), 2.0 / pi, 1e-15);
    EXPECT_NEAR(sinc(-0.5), 2.0 / pi, 1e-15);
    EXPECT_NEAR(sinc(1.5), -2.0 / (3.0 * pi), 1e-15);
    EXPECT_NEAR(sinc(1e-6), 1.0, 1e-11);
}
