// The rate of frames from the largest count within an interval: 0 before a
// count, the maximum of the interval's counts, a fresh maximum after the
// interval's end, and counts of 0 ignored.
#include "document/live/instrumentunits.h"
#include "document/live/steprateestimator.h"

#include <gtest/gtest.h>

namespace {

TEST(StepRateEstimator, theRateFollowsTheLargestCountOfTheInterval)
{
    StepRateEstimator estimator(nullptr, false);
    estimator.setScale(2.0);
    const double k = InstrumentUnits::kRateConstant;
    struct Step
    {
        bool intervalEnds;
        quint64 count;
        double expected;
    };
    const Step steps[] = {
        {false, 0, 0.0},           {false, 5, k / 10.0}, {false, 9, k / 18.0}, {false, 7, k / 18.0},
        {true, 3, k / 6.0},        {false, 0, k / 6.0},  {true, 0, k / 6.0},   {false, 4, k / 8.0},
    };
    for (const Step &step : steps) {
        if (step.intervalEnds)
            estimator.reset();
        estimator.recordMaximum(step.count);
        EXPECT_DOUBLE_EQ(estimator.rate(), step.expected) << step.count;
    }
}

} // namespace
