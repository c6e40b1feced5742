// The instrument side of an acquisition link as the link finds it on being
// made: eight idle triggers and an enabled leaf under the link, and the rate
// estimator's interval already running; destroying the state takes its
// nodes from the link.
#include "document/live/acquisitionstate.h"

#include "common/paramtreefixture.h"

#include "param/core/paramlocker.h"
#include "param/core/trigger.h"
#include "param/values/boolvalueleaf.h"

#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class AcquisitionStateTest : public ParamTreeTest
{
};

TEST_F(AcquisitionStateTest, aNewStateIsEnabledWithItsRateIntervalRunning)
{
    ParamLocker locker;
    Param link(root(), QStringLiteral("link"));
    auto state = std::make_unique<AcquisitionState>(&link);

    ASSERT_NE(state->enabled, nullptr);
    EXPECT_EQ(state->enabled->parentParam(), &link);
    EXPECT_TRUE(state->enabled->value());
    // The committed value is true as well: a refused change gives it back.
    state->enabled->setValue(false);
    state->enabled->reject();
    EXPECT_TRUE(state->enabled->value());

    ASSERT_NE(state->rateEstimator.timer(), nullptr);
    EXPECT_TRUE(state->rateEstimator.timer()->isActive());
    EXPECT_EQ(state->rateEstimator.timer()->interval(), StepRateEstimator::intervalMs);
    EXPECT_EQ(state->rateEstimator.rate(), 0.0) << "no frame counted yet";

    QSet<QString> keys;
    for (int role = 0; role < AcquisitionState::TriggerCount; ++role) {
        hmi::param::Trigger *trigger = state->trigger(AcquisitionState::TriggerRole(role));
        ASSERT_NE(trigger, nullptr) << role;
        EXPECT_EQ(trigger->parentParam(), &link) << role;
        EXPECT_FALSE(trigger->isFired()) << role;
        keys.insert(trigger->objectName());
    }
    EXPECT_EQ(keys.size(), int(AcquisitionState::TriggerCount)) << "each trigger under its own key";
    EXPECT_EQ(state->timingMode, 1);
    EXPECT_EQ(state->rateFactor, 1.0);
    EXPECT_FALSE(state->started);
    EXPECT_FALSE(state->shuttingDown);

    state.reset();
    EXPECT_TRUE(link.children().isEmpty());
}

} // namespace
