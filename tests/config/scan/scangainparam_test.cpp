/*
 * Checks where a scan's gain gets its upper limit: from the member handed to its constructor,
 * asked again on each query, or from scanentries::kGainLimit when none is given.
 */
#include "config/scan/scangainparam.h"

#include "param/core/paramlocker.h"
#include "param/values/realvalueleaves.h"
#include "param/values/valueleaf.h"

#include "common/paramtreefixture.h"

#include <initializer_list>

namespace {

using hmi::param::ParamLocker;

// A member before the gain whose maximum the test moves.
class MovingMaximum : public hmi::param::ValueLeaf<hmi::param::RealKindN>
{
public:
    using ValueLeaf::ValueLeaf;
    double maximum() const override { return limit; }
    double limit = 60.0;
};

class ScanGainParamTest : public ParamTreeTest
{
};

TEST_F(ScanGainParamTest, theMaximumIsThatOfTheMemberBeforeItAndFollowsIt)
{
    ParamLocker locker;
    auto *before = new MovingMaximum(root(), QStringLiteral("gainRef"));
    auto *gain = new ScanConfig::ScanGainParam(root(), QStringLiteral("gain"), before);
    // The maximum goes up and then down on the same gain, so a limit copied at construction or on
    // first use would fail here.
    for (double limit : {60.0, 95.5, 12.0}) {
        before->limit = limit;
        EXPECT_DOUBLE_EQ(gain->maximum(), limit);
        EXPECT_DOUBLE_EQ(gain->traits(false).value<hmi::param::Leaf::Traits>().at(1).toDouble(), limit);
    }
    // The loop leaves the limit at 12.0, which puts 12.5 just above it and 11.5 just below.
    EXPECT_FALSE(gain->accept(12.5)) << "the adopted maximum bounds the gain";
    EXPECT_TRUE(gain->accept(11.5));
}

TEST_F(ScanGainParamTest, aGainWithoutSuchAMemberKeepsTheCataloguesMaximum)
{
    ParamLocker locker;
    auto *gain = new ScanConfig::ScanGainParam(root(), QStringLiteral("gain"));
    EXPECT_DOUBLE_EQ(gain->maximum(), scanentries::kGainLimit);
}

} // namespace
