#include "support/threadcancelguard.h"

#include <gtest/gtest.h>

#include <pthread.h>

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

TEST(ThreadCancelGuard, SetsTheGivenStateAndRestoresTheStateFound)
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
