/*
 * Drives one InclusiveCountLeaf through a table of bounds held in two integer leaves, and compares
 * its count, its dirty state and its validity message after each change of the bounds.
 */
#include "config/scan/inclusivecountleaf.h"

#include "param/core/paramlocker.h"
#include "param/values/valueleaf.h"

#include "common/paramtreefixture.h"

#include <limits>

namespace {

using hmi::param::ParamLocker;
using IntLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

class InclusiveCountLeafTest : public ParamTreeTest
{
};

TEST_F(InclusiveCountLeafTest, countsFromLowerToUpperBothIncludedAndFailsOutsideZeroToUpperPlusOne)
{
    struct Case
    {
        int lower;
        int upper;
        unsigned int count;
        bool valid;
    };
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Ten less three plus one gives 8. A lower bound one past the upper is an empty range and
    // still valid with 0, as for 5 to 4, while 7 to 5 fails. From 0 to the largest int there are
    // 2147483648 values, one more than an int can hold, hence the unsigned count.
    const Case cases[] = {
        {3, 10, 8, true},
        {0, -1, 0, true},
        {5, 4, 0, true},
        {-1, 5, 0, false},
        {7, 5, 0, false},
        {0, kLargest, 2147483648u, true},
        {kLargest, kLargest, 1, true},
        {std::numeric_limits<int>::min(), 0, 0, false},
    };
    ParamLocker locker;
    auto *lower = new IntLeaf(root(), QStringLiteral("first"), 0);
    auto *upper = new IntLeaf(root(), QStringLiteral("last"), 0);
    auto *count = new InclusiveCountLeaf(root(), QStringLiteral("count"), lower, upper);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " to " << c.upper);
        lower->setValue(c.lower);
        upper->setValue(c.upper);
        EXPECT_EQ(count->value(), c.count);
        EXPECT_EQ(count->isDirty(), !c.valid) << "a failed count is tried again on the next read";
        QString message;
        EXPECT_EQ(count->isValid(&message), c.valid);
        EXPECT_EQ(message.contains(QStringLiteral("first")), !c.valid) << qPrintable(message);
    }
}

} // namespace
