#include "support/threadcancelguard.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>

namespace {

int cancelState()
{
    int state = 0;
    int ignored = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &state);
    pthread_setcancelstate(state, &ignored);
    return state;
}

} // namespace

TEST(ThreadCancelGuard, setsTheGivenStateAndRestoresTheStateFound)
{
    int ignored = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &ignored);
    {
        ThreadCancelGuard enabled(PTHREAD_CANCEL_ENABLE);
        EXPECT_EQ(cancelState(), PTHREAD_CANCEL_ENABLE);
        {
            ThreadCancelGuard disabled(PTHREAD_CANCEL_DISABLE);
            EXPECT_EQ(cancelState(), PTHREAD_CANCEL_DISABLE);
        }
        EXPECT_EQ(cancelState(), PTHREAD_CANCEL_ENABLE);
    }
    EXPECT_EQ(cancelState(), PTHREAD_CANCEL_DISABLE);
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &ignored);
}

TEST(ThreadCancelGuard, disablesAndRestores)
{
    ASSERT_EQ(cancelState(), PTHREAD_CANCEL_ENABLE);
    {
        ThreadCancelGuard guard;
        EXPECT_EQ(cancelState(), PTHREAD_CANCEL_DISABLE);
        {
            ThreadCancelGuard inner;
            EXPECT_EQ(cancelState(), PTHREAD_CANCEL_DISABLE);
        }
        EXPECT_EQ(cancelState(), PTHREAD_CANCEL_DISABLE); // inner restored what it found
    }
    EXPECT_EQ(cancelState(), PTHREAD_CANCEL_ENABLE);
}

TEST(ThreadCancelGuard, restoreEarlyThenDestructorDoesNothing)
{
    {
        ThreadCancelGuard guard;
        guard.restore();
        EXPECT_EQ(cancelState(), PTHREAD_CANCEL_ENABLE);
        int ignored = 0;
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &ignored);
        guard.restore(); // nothing saved any more: no change
        EXPECT_EQ(cancelState(), PTHREAD_CANCEL_DISABLE);
    }
    EXPECT_EQ(cancelState(), PTHREAD_CANCEL_DISABLE); // destructor restored nothing
    int ignored = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &ignored);
}

TEST(ThreadCancelGuard, restoresDisabledStateFound)
{
    int ignored = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &ignored);
    {
        ThreadCancelGuard guard;
    }
    EXPECT_EQ(cancelState(), PTHREAD_CANCEL_DISABLE);
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &ignored);
}

TEST(ThreadCancelGuard, threadIsNotCancelledInsideGuard)
{
    // A cancellation request arriving while the guard is held is deferred
    // until the guard is gone.
    static std::atomic<bool> passedGuardedPoint{false};
    passedGuardedPoint = false;
    pthread_t thread;
    std::atomic<bool> ready{false};
    std::atomic<bool> cancelled{false};
    struct Args
    {
        std::atomic<bool> *ready;
        std::atomic<bool> *cancelled;
    } args{&ready, &cancelled};
    auto body = [](void *p) -> void * {
        auto *a = static_cast<Args *>(p);
        {
            ThreadCancelGuard guard;
            a->ready->store(true);
            while (!a->cancelled->load())
                usleep(1000);
            pthread_testcancel(); // no cancellation point while disabled
            passedGuardedPoint = true;
        }
        for (;;)
            pthread_testcancel();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, nullptr, body, &args), 0);
    while (!ready.load())
        usleep(1000);
    pthread_cancel(thread);
    cancelled = true;
    void *result = nullptr;
    pthread_join(thread, &result);
    EXPECT_EQ(result, PTHREAD_CANCELED);
    EXPECT_TRUE(passedGuardedPoint.load());
}
