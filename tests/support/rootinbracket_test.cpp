/*
 * Checks a root finder that needs a sign change between two ends, by wrapping each function in an
 * object that counts its evaluations. The counts show what the returned root cannot: that bad
 * brackets are refused after looking at the ends only, and that each iteration costs one
 * evaluation. Refused brackets and an exhausted iteration limit both appear as
 * std::invalid_argument.
 */
#include "support/rootfunction.h"
#include "support/rootinbracket.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace {

// A function that counts its evaluations.
class CountingFunction : public RootFunction
{
public:
    explicit CountingFunction(std::function<double(double)> f)
        : m_f(std::move(f))
    {
    }
    double value(double x) const override
    {
        ++calls;
        return m_f(x);
    }
    // Mutable because value() is const, yet has to count.
    mutable int calls = 0;

private:
    std::function<double(double)> m_f;
};

struct RootCase
{
    const char *name;
    std::function<double(double)> f;
    double a;
    double b;
    double root;
};

void PrintTo(const RootCase &c, std::ostream *os)
{
    *os << c.name;
}

class FindRootInBracket : public testing::TestWithParam<RootCase>
{
};

} // namespace

TEST_P(FindRootInBracket, convergesToTheRootInsideTheBracket)
{
    const RootCase c = GetParam();
    const CountingFunction f(c.f);
    const double x = findRootInBracket(f, c.a, c.b, 1e-12, 100);
    EXPECT_NEAR(x, c.root, 1e-9) << c.name;
    // Checked before the search with swapped ends, which adds its own calls to the same counter.
    EXPECT_LT(f.calls, 60) << c.name;
    // The same root with the ends given the other way round.
    EXPECT_NEAR(findRootInBracket(f, c.b, c.a, 1e-12, 100), c.root, 1e-9) << c.name;
}

// The cubic also has a double root at 1 inside its bracket, but the sign does not change there, so
// the search must end at -3. The steep case solves exp(20x) = 2, so x = ln 2 / 20, about 0.035.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindRootInBracket,
    testing::Values(
        RootCase{"cubic", [](double x) { return (x + 3.0) * (x - 1.0) * (x - 1.0); }, -4.0, 4.0 / 3.0, -3.0},
        RootCase{"cosine", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 0.7390851332151607},
        RootCase{"steep", [](double x) { return std::exp(20.0 * x) - 2.0; }, -1.0, 1.0, std::log(2.0) / 20.0},
        RootCase{"linear", [](double x) { return 2.0 * x - 1.0; }, -10.0, 10.0, 0.5},
        RootCase{"negative", [](double x) { return x * x - 2.0; }, -5.0, 0.0, -std::sqrt(2.0)}));

TEST(FindRootInBracket, refusesEndsWithoutASignChangeAfterTwoEvaluations)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A root lying exactly on an end is refused as well, since zero has no opposite sign. In the
    // last case f(1) is -1 and f(2) is not a number.
    const struct
    {
        const char *name;
        std::function<double(double)> f;
    } cases[] = {
        {"same sign", [](double x) { return x * x + 1.0; }},
        {"root at the first end", [](double x) { return x - 1.0; }},
        {"root at the second end", [](double x) { return x - 2.0; }},
        {"not a number", [nan](double x) { return x < 1.5 ? -1.0 : nan; }},
    };
    for (const auto &c : cases) {
        const CountingFunction f(c.f);
        EXPECT_THROW(findRootInBracket(f, 1.0, 2.0, 1e-9, 100), std::invalid_argument) << c.name;
        EXPECT_EQ(f.calls, 2) << c.name;
    }
}

TEST(FindRootInBracket, throwsWhenTheIterationLimitIsReached)
{
    const CountingFunction f([](double x) { return std::cos(x) - x; });
    EXPECT_THROW(findRootInBracket(f, 0.0, 1.0, 1e-15, 2), std::invalid_argument);
    EXPECT_EQ(f.calls, 4); // two ends and one evaluation per iteration
}

TEST(FindRootInBracket, withoutIterationsThrowsEvenWhenAnEndIsCloseEnough)
{
    // f(b) is within the tolerance at once.
    const CountingFunction f([](double x) { return x + 1e-12; });
    // A limit of 0 throws before the close end is accepted; with a limit of 1 the same end is
    // returned unchanged.
    EXPECT_THROW(findRootInBracket(f, -1.0, 0.0, 1e-9, 0), std::invalid_argument);
    EXPECT_EQ(findRootInBracket(f, -1.0, 0.0, 1e-9, 1), 0.0);
    EXPECT_EQ(f.calls, 4); // no iteration in either call
}

TEST(FindRootInBracket, returnsTheBetterEndOfANarrowBracket)
{
    // f is far from the tolerance at both ends, but the ends are not.
    const CountingFunction f([](double x) { return 1000.0 * (x - 0.3); });
    // The bracket is 0.0004 wide, less than the tolerance of 0.001. The function is about -0.1 at
    // the first end and 0.3 at the second, so the first is returned.
    const double x = findRootInBracket(f, 0.2999, 0.3003, 1e-3, 100);
    EXPECT_EQ(x, 0.2999);
    EXPECT_EQ(f.calls, 2);
}
