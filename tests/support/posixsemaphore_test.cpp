/*
 * Checks a counting semaphore: posts are stored until somebody waits, and each post lets one
 * waiter go on. Waiting threads are watched through time limits, a short one to see that they
 * block and a long one to see that they finish. Failed calls throw with the name of the call and
 * the text of errno, except an interrupted wait, which returns normally, and a failed destruction,
 * which is written to stderr.
 */
#include "support/hsystemexception.h"
#include "support/posixsemaphore.h"

#include "forcedthreadfailure.h"
#include "testthread.h"

#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <ostream>

using namespace std::chrono_literals;

namespace {

struct FailureCase
{
    ThreadCall call;
    // Searched for in the exception message, so it must be spelled as the semaphore reports it.
    const char *callName;
    int errorNumber;
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.callName;
}

class PosixSemaphoreFailure : public testing::TestWithParam<FailureCase>
{
};

} // namespace

TEST(PosixSemaphore, countsPostsMadeWhileNobodyWaits)
{
    PosixSemaphore semaphore("trigger semaphore");
    EXPECT_EQ(semaphore.value(), 0);
    semaphore.post();
    semaphore.post();
    EXPECT_EQ(semaphore.value(), 2);
    semaphore.wait();
    EXPECT_EQ(semaphore.value(), 1);
    // Drops the count of 1 that is still left, with no wait() needed.
    semaphore.reset();
    EXPECT_EQ(semaphore.value(), 0);
}

TEST(PosixSemaphore, eachPostReleasesOneWaiter)
{
    PosixSemaphore semaphore("started semaphore");
    TestThread first([&] { semaphore.wait(); });
    TestThread second([&] { semaphore.wait(); });
    EXPECT_FALSE(first.finishesWithin(50ms));
    semaphore.post();
    // Which of the two threads wakes is not fixed, so both are polled in turns of 1 ms until one
    // has finished or the deadline passes.
    const auto deadline = std::chrono::steady_clock::now() + 2000ms;
    int released = 0;
    while (released == 0 && std::chrono::steady_clock::now() < deadline)
        released = int(first.finishesWithin(1ms)) + int(second.finishesWithin(1ms));
    EXPECT_EQ(released, 1);
    // One thread is through already, so this is true only if the other one gets through as well
    // without a second post.
    const bool both = first.finishesWithin(50ms) && second.finishesWithin(50ms);
    EXPECT_FALSE(both);
    semaphore.post();
    EXPECT_TRUE(first.finishesWithin(2000ms));
    EXPECT_TRUE(second.finishesWithin(2000ms));
    EXPECT_EQ(semaphore.value(), 0);
}

TEST(PosixSemaphore, interruptedWaitReturnsWithoutTakingACount)
{
    PosixSemaphore semaphore("trigger semaphore");
    {
        // Nobody has posted, yet wait() comes back. A return is therefore no proof of a post, and
        // a caller must check again what it was waiting for.
        const ForcedThreadFailure failure(ThreadCall::SemWait, EINTR);
        EXPECT_NO_THROW(semaphore.wait());
        EXPECT_TRUE(failure.used());
    }
    // The next wait blocks again.
    TestThread waiter([&] { semaphore.wait(); });
    // Had the interrupted wait changed the count, this one might not block.
    EXPECT_FALSE(waiter.finishesWithin(50ms));
    semaphore.post();
    EXPECT_TRUE(waiter.finishesWithin(2000ms));
}

TEST_P(PosixSemaphoreFailure, throwsWithTheCallAndErrno)
{
    const FailureCase c = GetParam();
    PosixSemaphore semaphore("trigger semaphore");
    semaphore.post(); // so that a real wait would not block
    try {
        // Made after the first post, which must be a real one, and destroyed by unwinding before
        // the handler runs.
        const ForcedThreadFailure failure(c.call, c.errorNumber);
        switch (c.call) {
        case ThreadCall::SemPost:
            semaphore.post();
            break;
        case ThreadCall::SemWait:
            semaphore.wait();
            break;
        // Reached by the sem_getvalue case. A new call in the list below needs its own branch, or
        // it would test value() instead.
        default:
            semaphore.value();
            break;
        }
        FAIL() << "no exception";
    } catch (const HSystemException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("trigger semaphore")));
        EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.callName))) << e.message().toStdString();
        // The sem_ calls return -1 and put the reason in errno, unlike the pthread calls, which
        // return it.
        EXPECT_TRUE(e.message().contains(QString::fromLocal8Bit(std::strerror(c.errorNumber))));
    }
}

// These errors are hard to provoke for real: EOVERFLOW needs a count already at its maximum, and
// EINVAL a semaphore that is not valid.
INSTANTIATE_TEST_SUITE_P(Calls, PosixSemaphoreFailure,
                         testing::Values(FailureCase{ThreadCall::SemPost, "sem_post", EOVERFLOW},
                                         FailureCase{ThreadCall::SemWait, "sem_wait", EINVAL},
                                         FailureCase{ThreadCall::SemGetValue, "sem_getvalue", EINVAL}));

TEST(PosixSemaphore, refusedDestructionWritesOneLineAndDoesNotThrow)
{
    auto semaphore = std::make_unique<PosixSemaphore>("trigger semaphore");
    testing::internal::CaptureStderr();
    {
        const ForcedThreadFailure failure(ThreadCall::SemDestroy, EINVAL);
        EXPECT_NO_THROW(semaphore.reset());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot destroy semaphore trigger semaphore: sem_destroy failed with errno " + std::to_string(EINVAL)
                  + "\n");
}
