#include "support/hsystemexception.h"
#include "support/valuemonitor.h"

#include "forcedthreadfailure.h"
#include "testthread.h"

#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Long enough for a woken waiter to be seen, short enough to keep the run
// quick; a waiter that is not woken at all is cancelled after it.
constexpr auto kWakeUp = 2000ms;
// How long a waiter that should stay blocked is watched.
constexpr auto kStillBlocked = 50ms;

} // namespace

TEST(ValueMonitor, startsWithItsInitialValueAndKeepsTheLastSet)
{
    ValueMonitor monitor("reader monitor", -1);
    EXPECT_EQ(monitor.value(), -1);
    monitor.set(INT64_MAX);
    EXPECT_EQ(monitor.value(), INT64_MAX);
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
}

TEST(ValueMonitor, wakesEveryWaiterAndEachReChecksItsCondition)
{
    ValueMonitor monitor("reader monitor");
    TestThread atLeastOne([&] { monitor.waitUntil([](std::int64_t v) { return v >= 1; }); });
    TestThread atLeastTwo([&] { monitor.waitUntil([](std::int64_t v) { return v >= 2; }); });
    EXPECT_FALSE(atLeastOne.finishesWithin(kStillBlocked));

    monitor.set(1);
    EXPECT_TRUE(atLeastOne.finishesWithin(kWakeUp));
    EXPECT_FALSE(atLeastTwo.finishesWithin(kStillBlocked));

    monitor.set(2);
    EXPECT_TRUE(atLeastTwo.finishesWithin(kWakeUp));
}

TEST(ValueMonitor, returnsAtOnceWhenTheConditionAlreadyHolds)
{
    ValueMonitor monitor("reader monitor", 7);
    TestThread waiter([&] { monitor.waitUntil([](std::int64_t v) { return v == 7; }); });
    EXPECT_TRUE(waiter.finishesWithin(kWakeUp));
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
}

TEST(ValueMonitor, cancelledWaiterLeavesTheMutexUnlocked)
{
    ValueMonitor monitor("reader monitor");
    TestThread waiter([&] { monitor.waitUntil([](std::int64_t v) { return v == 1; }); });
    EXPECT_FALSE(waiter.finishesWithin(kStillBlocked));
    EXPECT_TRUE(waiter.cancelAndJoin());
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
}

TEST(ValueMonitor, throwingConditionLeavesTheMutexUnlocked)
{
    ValueMonitor monitor("reader monitor");
    EXPECT_THROW(monitor.waitUntil([](std::int64_t) -> bool { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
}

TEST(ValueMonitor, failedBroadcastThrowsAfterStoringAndFreesTheMutex)
{
    ValueMonitor monitor("reader monitor");
    try {
        const ForcedThreadFailure failure(ThreadCall::CondBroadcast, EINVAL);
        monitor.set(5);
        FAIL() << "no exception";
    } catch (const HSystemException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
        EXPECT_TRUE(e.message().contains(QStringLiteral("reader monitor")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("pthread_cond_broadcast")));
        EXPECT_TRUE(e.message().contains(QString::number(EINVAL)));
    }
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
    EXPECT_EQ(monitor.value(), 5);
}

TEST(ValueMonitor, failedUnlockAfterAFailedBroadcastIsWrittenAndTheBroadcastFailureThrown)
{
    ValueMonitor monitor("reader monitor");
    testing::internal::CaptureStderr();
    try {
        const ForcedThreadFailure broadcast(ThreadCall::CondBroadcast, EINVAL);
        const ForcedThreadFailure unlock(ThreadCall::MutexUnlock, EPERM);
        monitor.set(5);
        FAIL() << "no exception";
    } catch (const HSystemException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("pthread_cond_broadcast")));
    }
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("pthread_mutex_unlock"), std::string::npos) << written;
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
}

TEST(ValueMonitor, failedLockThrowsAndStoresNothing)
{
    ValueMonitor monitor("reader monitor", 3);
    {
        const ForcedThreadFailure failure(ThreadCall::MutexLock, EAGAIN);
        EXPECT_THROW(monitor.set(4), HSystemException);
    }
    EXPECT_EQ(monitor.value(), 3);
    {
        const ForcedThreadFailure failure(ThreadCall::MutexLock, EAGAIN);
        EXPECT_THROW(monitor.value(), HSystemException);
    }
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
}

TEST(ValueMonitor, ownerMayLockItsMutexTwiceAroundASet)
{
    ValueMonitor monitor("reader monitor");
    monitor.mutex().lock();
    monitor.mutex().lock();
    monitor.set(2);
    EXPECT_EQ(monitor.value(), 2);
    monitor.mutex().unlock();
    monitor.mutex().unlock();
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
}
