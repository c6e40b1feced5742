/*
 * Checks factories that return function objects for the standard algorithms: an ordering of
 * complex roots, two tests against an upper bound, a comparison with the integer at the start of a
 * text, and one that accepts everything. Each captures its reference values when made and is then
 * applied to the elements.
 */
#include "support/complexroot.h"
#include "support/predicates.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Offers just the member that the upper-bound predicates read from an item.
struct Limited
{
    double limit;
};

} // namespace

TEST(CompareByDistanceToInterval, picksTheRealRootInsideTheIntervalNearestEitherReference)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ComplexRoot roots[] = {
        {1.3, 1e-300}, // complex, however small the imaginary part
        {nan, 0.0},    // not a number
        {0.9, 0.0},    // outside the interval, though nearest p
        {3.8, 0.0},    // inside, 0.8 from q
        {1.5, -0.0},   // inside, 0.5 from p: the best
        {2.5, 0.0},    // inside, 0.5 from q: as good, but later
    };
    // The arguments are the interval 1.2 to 4.0, then the references p = 1.0 and q = 3.0. That is
    // why 0.9 is outside although it is only 0.1 from p.
    const auto compare = compareByDistanceToInterval(1.2, 4.0, 1.0, 3.0);
    // min_element keeps the first of equal elements, so the root at index 4 wins over the one at
    // index 5, which is also 0.5 away from a reference.
    const ComplexRoot *best = std::min_element(std::begin(roots), std::end(roots), compare);
    EXPECT_EQ(best - roots, 4);
}

TEST(CompareByDistanceToInterval, includesTheIntervalEndsAndRanksUnsuitableRootsLast)
{
    // Both references are 10, so the upper end of the interval, 8 away, ranks before the lower
    // end, 9 away.
    const auto compare = compareByDistanceToInterval(1.0, 2.0, 10.0, 10.0);
    const ComplexRoot atLow{1.0, 0.0};
    const ComplexRoot atHigh{2.0, 0.0};
    const ComplexRoot outside{2.0000001, 0.0};
    const ComplexRoot complex{2.0, 1.0};
    EXPECT_TRUE(compare(atHigh, atLow));
    EXPECT_TRUE(compare(atLow, outside));
    EXPECT_FALSE(compare(outside, atLow));
    EXPECT_FALSE(compare(outside, complex)); // unsuitable roots are equivalent
    EXPECT_FALSE(compare(complex, outside));
    // The standard algorithms need a strict order, in which nothing comes before itself.
    EXPECT_FALSE(compare(atLow, atLow));
}

TEST(UpperBoundPredicates, compareTheItemsLimitWithTheValue)
{
    const std::vector<Limited> items{{1.0}, {2.0}, {3.0}};
    // The limit belongs to the item and the argument is the value held against it: 2.0 is within
    // the limits 2 and 3, the equal one included, and exceeds only the limit 1.
    EXPECT_EQ(std::count_if(items.begin(), items.end(), isWithinUpperBound(2.0)), 2);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), exceedsUpperBound(2.0)), 1);
    const auto firstAbove = std::find_if(items.begin(), items.end(), exceedsUpperBound(1.5));
    // 1.5 exceeds the limit 1.0 of the first item; the search is not for the first limit above
    // 1.5.
    EXPECT_EQ(firstAbove, items.begin());
    // Comparisons with NaN are false, so NaN is within no bound.
    EXPECT_FALSE(isWithinUpperBound(std::numeric_limits<double>::quiet_NaN())(Limited{1.0}));
}

TEST(ParsedIntEquals, readsTheLeadingIntegerAsStrtolDoes)
{
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // decimal digit: "0x10" gives 0. A blank after the sign leaves no number, so "- 7" is not -7.
    // Text without a number counts as 0, so "abc" cannot be told from "0".
    const struct
    {
        const char *text;
        int n;
        bool equal;
    } cases[] = {
        {"42", 42, true}, {"  +42", 42, true}, {"-7 mm", -7, true}, {"12abc", 12, true}, {"0x10", 0, true},
        {"abc", 0, true}, {"", 0, true},       {"12", 13, false},   {"- 7", -7, false},  {"99999999999", -1, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parsedIntEquals(c.n)(QString::fromLatin1(c.text)), c.equal) << c.text;
    const QStringList texts{QStringLiteral("3 apples"), QStringLiteral("4"), QStringLiteral("03")};
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), parsedIntEquals(3)), 2);
}

TEST(AlwaysTrue, acceptsAnything)
{
    const std::vector<QString> texts{QString(), QStringLiteral("x")};
    EXPECT_TRUE(std::all_of(texts.begin(), texts.end(), alwaysTrue()));
    // Any number and mix of arguments must be accepted, not just the single element all_of passes.
    EXPECT_TRUE(alwaysTrue()(1, 2.0));
}
