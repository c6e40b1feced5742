/*
 * Checks that mapStoredCode keeps 1 to 4 and turns the other codes tried, 0 and the limits of int
 * included, into 1.
 */
#include "param/enums/mapstoredcode.h"

#include <gtest/gtest.h>

#include <limits>

using hmi::param::mapStoredCode;

TEST(MapStoredCode, codesOneToFourKeepTheirNumberAndZeroGivesOne)
{
    // Indexed by the code, so 0 and 1 both give 1.
    const int expected[] = {1, 1, 2, 3, 4};
    for (int code = 0; code <= 4; ++code)
        EXPECT_EQ(mapStoredCode(code), expected[code]) << code;
}

TEST(MapStoredCode, codesOutsideZeroToFourGiveOne)
{
    const int codes[] = {-1, 5, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int code : codes)
        EXPECT_EQ(mapStoredCode(code), 1) << code;
}
