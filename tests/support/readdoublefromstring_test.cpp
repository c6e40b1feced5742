/*
 * Checks that a number is read from the start of a text, with leading whitespace skipped and
 * whatever follows the number ignored. Each call gets a variable preset to a sentinel, so the
 * tests see both the returned flag and whether a failed read left the variable alone. The last
 * test swaps the global C++ locale and must put it back for the tests that run after it.
 */
#include "support/readdoublefromstring.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <ostream>

namespace {

// Equals none of the numbers in the cases, so a failed read that still wrote something is noticed.
constexpr double kUntouched = 42.0;

struct ReadCase
{
    const char *text;
    bool read;
    double value; // kUntouched when nothing was read
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class ReadDoubleFromString : public testing::TestWithParam<ReadCase>
{
};

} // namespace

TEST_P(ReadDoubleFromString, readsTheLeadingNumberOrLeavesTheValue)
{
    const ReadCase c = GetParam();
    double value = kUntouched;
    EXPECT_EQ(readDoubleFromString(value, QString::fromLatin1(c.text)), c.read);
    EXPECT_EQ(value, c.value);
}

// Reading stops at the first character that cannot continue the number, so "1,5" gives 1 and
// "12abc" gives 12. Numbers too large for a double, such as 1e400, and the words nan and inf count
// as not read.
INSTANTIATE_TEST_SUITE_P(Texts, ReadDoubleFromString,
                         testing::Values(ReadCase{"3.5", true, 3.5}, ReadCase{" 7", true, 7.0},
                                         ReadCase{"\t\n-2.25e2", true, -225.0}, ReadCase{"12abc", true, 12.0},
                                         ReadCase{"1,5", true, 1.0}, ReadCase{"1.5 2.5", true, 1.5},
                                         ReadCase{"", false, kUntouched}, ReadCase{"   ", false, kUntouched},
                                         ReadCase{"abc", false, kUntouched}, ReadCase{"1e400", false, kUntouched},
                                         ReadCase{"-1e400", false, kUntouched}, ReadCase{"nan", false, kUntouched},
                                         ReadCase{"inf", false, kUntouched}));

TEST(ReadDoubleFromStringSign, negativeZeroKeepsItsSign)
{
    double value = kUntouched;
    ASSERT_TRUE(readDoubleFromString(value, QStringLiteral("-0")));
    EXPECT_EQ(value, 0.0);
    // Needed because -0.0 == 0.0 holds, so the comparison above cannot see the sign.
    EXPECT_TRUE(std::signbit(value));
}

namespace {

// A global locale with a decimal comma, as a user's locale may have.
struct DecimalComma : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

} // namespace

TEST(ReadDoubleFromStringLocale, aDecimalCommaLocaleDoesNotChangeTheDecimalPoint)
{
    // The new locale owns the facet and deletes it, so there is no matching delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    double point = kUntouched;
    double comma = kUntouched;
    const bool pointRead = readDoubleFromString(point, QStringLiteral("2.5"));
    const bool commaRead = readDoubleFromString(comma, QStringLiteral("2,5"));
    // Restored before the expectations, so that neither their messages nor later tests run under
    // the comma locale.
    std::locale::global(previous);
    EXPECT_TRUE(pointRead);
    EXPECT_EQ(point, 2.5);
    EXPECT_TRUE(commaRead);
    EXPECT_EQ(comma, 2.0);
}
