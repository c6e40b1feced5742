// The table a TFM image is reconstructed with: its sizes and pairs are
// checked once, so that the kernels can trust them.

#include "compute/tfm/reconstructiontable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ReconstructionTableTest, takesEveryColumnWhenGivenNoPairs)
{
    const ReconstructionTable table(2, 3, DelayTable::Zero(6, 4));
    EXPECT_EQ(table.pairs(), QVector<int>({0, 1, 2, 3}));
    EXPECT_EQ(table.pixelCount(), 6);
}

TEST(ReconstructionTableTest, refusesATableThatDoesNotFitTheImageOrThePairs)
{
    const struct
    {
        const char *what;
        Eigen::Index tableRows;
        QVector<int> pairs;
    } cases[] = {
        {"a row short", 5, {0}},
        {"a row too many", 7, {0}},
        {"a pair past the columns", 6, {0, 4}},
        {"a negative pair", 6, {-1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ReconstructionTable(2, 3, DelayTable::Zero(c.tableRows, 4), c.pairs), std::invalid_argument);
    }
    EXPECT_NO_THROW(ReconstructionTable(2, 3, DelayTable::Zero(6, 4), {3, 0, 3}));
}

} // namespace
