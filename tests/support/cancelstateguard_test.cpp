/*
 * Checks that CancelStateGuard makes the thread's cancellation type deferred for its scope and
 * puts back the type it found, at once through restore or else in its destructor.
 */
#include "support/cancelstateguard.h"

#include <gtest/gtest.h>

#include <pthread.h>

namespace {

int cancelType()
{
    // Pthreads has no call that just reads the type, so this sets one, keeps the old value and
    // sets it back.
    int type = 0;
    int ignored = 0;
    pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &type);
    pthread_setcanceltype(type, &ignored);
    return type;
}

// Runs each test with asynchronous cancellation, so that the guard has
// something to change, and puts the default back afterwards.
class CancelStateGuardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        int ignored = 0;
        pthread_setcanceltype(PTHREAD_CANCEL_ASYNCHRONOUS, &ignored);
    }
    void TearDown() override
    {
        int ignored = 0;
        pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &ignored);
    }
};

} // namespace

TEST_F(CancelStateGuardTest, defersCancellationAndRestoresTheTypeFound)
{
    {
        CancelStateGuard guard;
        EXPECT_EQ(cancelType(), PTHREAD_CANCEL_DEFERRED);
        {
            // The inner guard finds the deferred type, so that is what it restores.
            CancelStateGuard inner;
            EXPECT_EQ(cancelType(), PTHREAD_CANCEL_DEFERRED);
        }
        EXPECT_EQ(cancelType(), PTHREAD_CANCEL_DEFERRED);
    }
    EXPECT_EQ(cancelType(), PTHREAD_CANCEL_ASYNCHRONOUS);
}

TEST_F(CancelStateGuardTest, earlyRestoreLeavesNothingForTheDestructor)
{
    {
        CancelStateGuard guard;
        guard.restore();
        EXPECT_EQ(cancelType(), PTHREAD_CANCEL_ASYNCHRONOUS);
        // A second restore by the destructor would bring the asynchronous type back and fail the
        // last check.
        int ignored = 0;
        pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &ignored);
    }
    EXPECT_EQ(cancelType(), PTHREAD_CANCEL_DEFERRED);
}
