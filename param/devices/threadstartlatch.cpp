#include "param/devices/threadstartlatch.h"

#include "support/posixmutexlocker.h"
#include "support/threadcancelguard.h"

namespace {
const char *const kLatchName = "the device worker thread's start latch";
} // namespace

ThreadStartLatch::ThreadStartLatch()
    : PosixMonitor(kLatchName)
{
}

void ThreadStartLatch::markStarted()
{
    mark(true, QString());
}

void ThreadStartLatch::markFailed(const QString &failure)
{
    mark(false, failure);
}

void ThreadStartLatch::mark(bool started, const QString &failure)
{
    ThreadCancelGuard noCancel;
    PosixMutexLocker locker(mutex());
    m_started = started;
    m_failure = failure;
    broadcast();
}

QString ThreadStartLatch::waitUntilMarked()
{
    ThreadCancelGuard noCancel;
    waitFor([this] { return m_started || !m_failure.isEmpty(); });
    // Written once, before the mark that the wait has seen under the mutex.
    return m_failure;
}
