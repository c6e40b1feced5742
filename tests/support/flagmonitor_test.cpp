/*
 * Drives a FlagMonitor from a second thread, which blocks in waitUntil() while the test thread
 * calls set(). A short time limit shows that the waiter is still blocked, a long one that it has
 * come back.
 */
#include "support/flagmonitor.h"
#include "support/hsystemexception.h"

#include "forcedthreadfailure.h"
#include "testthread.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

using namespace std::chrono_literals;

TEST(FlagMonitor, wakesAWaiterWhenTheFlagTakesTheAwaitedValue)
{
    FlagMonitor monitor("pause monitor");
    EXPECT_FALSE(monitor.flag());
    TestThread waiter([&] { monitor.waitUntil(true); });
    EXPECT_FALSE(waiter.finishesWithin(50ms));
    // Storing the value the flag already has still must not release the waiter, which waits for
    // true.
    monitor.set(false); // wakes it, but not for good
    EXPECT_FALSE(waiter.finishesWithin(50ms));
    monitor.set(true);
    EXPECT_TRUE(waiter.finishesWithin(2000ms));
    EXPECT_TRUE(monitor.flag());
}

TEST(FlagMonitor, returnsAtOnceWhenTheFlagAlreadyHasTheAwaitedValue)
{
    FlagMonitor monitor("pause monitor", true);
    TestThread waiter([&] { monitor.waitUntil(true); });
    EXPECT_TRUE(waiter.finishesWithin(2000ms));
    // 0 means the lock was obtained, so waitUntil() did not keep the mutex.
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
}

TEST(FlagMonitor, failedBroadcastThrowsAfterStoringAndFreesTheMutex)
{
    FlagMonitor monitor("pause monitor");
    {
        // The inner block disarms the failure before the mutex and the flag are looked at.
        const ForcedThreadFailure failure(ThreadCall::CondBroadcast, EINVAL);
        EXPECT_THROW(monitor.set(true), HSystemException);
        EXPECT_TRUE(failure.used());
    }
    EXPECT_EQ(tryLockElsewhere(monitor.mutex().handle()), 0);
    // The new value stays although the waiters could not be told.
    EXPECT_TRUE(monitor.flag());
}
