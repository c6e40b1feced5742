/*
 * Checks the scope guard for the recursive mutex: the constructor takes one level and the
 * destructor gives back that one level, also when the scope is left by an exception. A failed lock
 * throws from the constructor, and a failed unlock is only written to stderr.
 */
#include "support/hsystemexception.h"
#include "support/posixmutex.h"
#include "support/posixmutexlocker.h"

#include "forcedthreadfailure.h"
#include "testthread.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

TEST(PosixMutexLocker, holdsTheMutexForItsScopeAndFreesItWhenTheScopeThrows)
{
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "the scope throws" : "the scope ends");
        PosixMutex mutex("scoped mutex");
        try {
            // Lives inside the try block, so unwinding destroys it before the handler runs and the
            // check below finds the mutex free on both paths.
            PosixMutexLocker locker(mutex);
            EXPECT_EQ(tryLockElsewhere(mutex.handle()), EBUSY);
            if (throws)
                throw std::runtime_error("wrapped code failed");
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(tryLockElsewhere(mutex.handle()), 0);
    }
}

TEST(PosixMutexLocker, insideAHoldGivesBackOnlyItsOwnLevel)
{
    PosixMutex mutex("nested mutex");
    mutex.lock();
    try {
        // The level count goes from 1 to 2 and back to 1 on unwinding, so the hold taken by the
        // test itself remains.
        PosixMutexLocker locker(mutex);
        throw std::runtime_error("wrapped code failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), EBUSY);
    mutex.unlock();
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), 0);
}

TEST(PosixMutexLocker, failedLockThrowsAndLeavesNothingToUnlock)
{
    PosixMutex mutex("failing mutex");
    testing::internal::CaptureStderr();
    {
        const ForcedThreadFailure failure(ThreadCall::MutexLock, EAGAIN);
        // An object whose constructor throws is never destroyed, so no unlock follows the failed
        // lock.
        EXPECT_THROW(PosixMutexLocker locker(mutex), HSystemException);
        EXPECT_TRUE(failure.used());
    }
    // No unlock was tried, so none failed.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), 0);
}

TEST(PosixMutexLocker, failedUnlockIsWrittenAndDoesNotThrow)
{
    PosixMutex mutex("stubborn mutex");
    testing::internal::CaptureStderr();
    {
        const ForcedThreadFailure failure(ThreadCall::MutexUnlock, EPERM);
        // The locker dies at the end of the statement inside the macro, so its unlock runs while
        // the failure is still forced.
        EXPECT_NO_THROW(PosixMutexLocker locker(mutex));
        EXPECT_TRUE(failure.used());
    }
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("stubborn mutex"), std::string::npos) << written;
    EXPECT_NE(written.find("pthread_mutex_unlock"), std::string::npos) << written;
    // The mutex is free although EPERM was reported, so the forced number shapes the report and
    // leaves no level held.
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), 0);
}
