#include "support/cancelstateguard.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A failure of the cancellation-type call is a programming error: stop with
// an assertion message, also in builds without assertions.
[[noreturn]] void cancelTypeFailed(const char *what, int rc)
{
    std::fprintf(stderr, "ASSERT failure in CancelStateGuard: %s failed (error %d)\n", what, rc);
    std::fflush(stderr);
    std::abort();
}

} // namespace

CancelStateGuard::CancelStateGuard()
    : m_savedType(-1)
{
    int previous = 0;
    const int rc = pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &previous);
    if (rc != 0)
        cancelTypeFailed("pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED)", rc);
    m_savedType = previous;
}

CancelStateGuard::~CancelStateGuard()
{
    restore();
}

void CancelStateGuard::restore()
{
    if (m_savedType == -1)
        return;
    int ignored = 0;
    const int rc = pthread_setcanceltype(m_savedType, &ignored);
    if (rc != 0)
        cancelTypeFailed("pthread_setcanceltype(restore)", rc);
    m_savedType = -1;
}
