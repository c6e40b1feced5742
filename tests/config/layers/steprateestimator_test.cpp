// The rate of frames per update: the largest count of an interval, started
// again at each tick of the interval timer.

#include "config/layers/steprateestimator.h"

#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(StepRateEstimatorTest, theRateFollowsTheLargestCountOfTheInterval)
{
    StepRateEstimator estimator(nullptr, false);
    estimator.setScale(4.0);
    const double k = StepRateEstimator::rateConstant;
    EXPECT_DOUBLE_EQ(estimator.rate(), 0.0) << "before any count";
    const struct
    {
        bool tick;
        quint64 count;
        double rate;
    } steps[] = {
        {false, 0, 0.0}, // ignored, even as the first count
        {false, 5, k / (5 * 4.0)}, {false, 9, k / (9 * 4.0)},
        {false, 7, k / (9 * 4.0)}, {true, 0, k / (9 * 4.0)}, // a zero after the tick starts nothing
        {false, 3, k / (3 * 4.0)},                           // the first count after the tick
        {false, 6, k / (6 * 4.0)},
    };
    for (const auto &s : steps) {
        if (s.tick)
            estimator.slotReset();
        estimator.recordMaximum(s.count);
        EXPECT_DOUBLE_EQ(estimator.rate(), s.rate) << s.count;
    }
}

TEST(StepRateEstimatorTest, aScaleNotAboveZeroGivesNoRate)
{
    for (double scale : {0.0, -2.0, std::nan("")}) {
        StepRateEstimator estimator(nullptr, false);
        estimator.setScale(scale);
        estimator.recordMaximum(9);
        EXPECT_EQ(estimator.rate(), 0.0) << scale;
    }
}

TEST(StepRateEstimatorTest, onlyAStartedEstimatorTicks)
{
    for (bool start : {false, true}) {
        StepRateEstimator estimator(nullptr, start);
        EXPECT_DOUBLE_EQ(estimator.scale(), StepRateEstimator::rateConstant);
        EXPECT_EQ(estimator.timer()->interval(), 2000);
        EXPECT_FALSE(estimator.timer()->isSingleShot());
        EXPECT_EQ(estimator.timer()->isActive(), start);
        estimator.recordMaximum(4);
        EXPECT_FALSE(estimator.isFirst());
        // A tick of the timer, whether or not it runs.
        QMetaObject::invokeMethod(const_cast<QTimer *>(estimator.timer()), "timeout");
        EXPECT_EQ(estimator.isFirst(), start) << start;
    }
}

} // namespace
