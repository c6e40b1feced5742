/*
 * Checks a named recursive mutex: its locking levels, and how failures are reported. lock() and
 * unlock() throw HSystemException, while the destructor and the cleanup routine write one line to
 * stderr instead. Whether the mutex is free is asked from another thread, because its owner could
 * simply lock it again.
 */
#include "support/hsystemexception.h"
#include "support/posixmutex.h"

#include "forcedthreadfailure.h"
#include "testthread.h"

#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <cstring>
#include <memory>

TEST(PosixMutex, isRecursiveForItsOwnerAndExcludesOtherThreads)
{
    PosixMutex mutex("test mutex");
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), 0);
    mutex.lock();
    mutex.lock();
    // Two levels are held now, and each unlock() gives back one, so the mutex is free for others
    // only after the second.
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), EBUSY);
    mutex.unlock();
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), EBUSY); // one level still held
    mutex.unlock();
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), 0);
}

TEST(PosixMutex, unlockingWithoutHoldingThrowsWithTheReturnedNumber)
{
    PosixMutex mutex("unheld mutex");
    try {
        mutex.unlock();
        FAIL() << "no exception";
    } catch (const HSystemException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
        EXPECT_TRUE(e.message().contains(QStringLiteral("unheld mutex")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("pthread_mutex_unlock")));
        // The pthread calls return their error number and do not set errno, so the text must be
        // built from the returned EPERM.
        EXPECT_TRUE(e.message().contains(QString::fromLocal8Bit(std::strerror(EPERM))));
    }
}

TEST(PosixMutex, failedLockThrowsAndHoldsNothing)
{
    PosixMutex mutex("failing mutex");
    {
        // The inner scope ends the forced failure before the mutex is tried again below.
        const ForcedThreadFailure failure(ThreadCall::MutexLock, EAGAIN);
        EXPECT_THROW(mutex.lock(), HSystemException);
        EXPECT_TRUE(failure.used());
    }
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), 0);
}

TEST(PosixMutex, destroyingAHeldMutexWritesOneLineAndDoesNotThrow)
{
    auto mutex = std::make_unique<PosixMutex>("held mutex");
    mutex->lock();
    testing::internal::CaptureStderr();
    // A destructor is noexcept unless declared otherwise, so an exception leaving it would end the
    // program; the failure is written out instead.
    EXPECT_NO_THROW(mutex.reset());
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written,
              "Cannot destroy mutex held mutex: pthread_mutex_destroy returned " + std::to_string(EBUSY) + "\n");
}

TEST(PosixMutex, cleanupRoutineUnlocksAndOnlyReportsAFailure)
{
    PosixMutex mutex("cleanup mutex");
    mutex.lock();
    unlockPosixMutex(&mutex);
    EXPECT_EQ(tryLockElsewhere(mutex.handle()), 0);

    testing::internal::CaptureStderr();
    // The same mistake makes unlock() throw, but here it ends up as text on stderr.
    EXPECT_NO_THROW(unlockPosixMutex(&mutex)); // not held any more
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("cleanup mutex"), std::string::npos) << written;
    EXPECT_NE(written.find("pthread_mutex_unlock"), std::string::npos) << written;
}
