/*
 * Changes the calling thread's cancellation state on construction and puts the previous one back
 * once, through restore() or the destructor. The POSIX call acts on the calling thread, so a guard
 * has to be restored and destroyed on the thread that created it.
 */
#include "support/threadcancelguard.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A failure of the cancellation-state call is a programming error: stop with
// an assertion message, also in builds without assertions.
[[noreturn]] void cancelStateFailed(const char *what, int rc)
{
    std::fprintf(stderr, "ASSERT failure in ThreadCancelGuard: %s failed (error %d)\n", what, rc);
    // abort() need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace

ThreadCancelGuard::ThreadCancelGuard()
    : ThreadCancelGuard(PTHREAD_CANCEL_DISABLE)
{
}

ThreadCancelGuard::ThreadCancelGuard(int state)
    : m_savedState(-1)
{
    int previous = 0;
    const int rc = pthread_setcancelstate(state, &previous);
    if (rc != 0)
        cancelStateFailed("pthread_setcancelstate", rc);
    // Saved after the call has succeeded. An inner guard saves "disabled" and puts that back, so
    // cancellation stays off until the outer guard ends.
    m_savedState = previous;
}

ThreadCancelGuard::~ThreadCancelGuard()
{
    if (m_savedState != -1)
        restore();
}

void ThreadCancelGuard::restore()
{
    if (m_savedState == -1)
        return;
    int ignored = 0;
    const int rc = pthread_setcancelstate(m_savedState, &ignored);
    if (rc != 0)
        cancelStateFailed("pthread_setcancelstate(restore)", rc);
    // Marks the state as given back, so that a second restore() or the destructor does not
    // overwrite a later change.
    m_savedState = -1;
}
