#include "support/flagmonitor.h"

#include "support/posixmutexlocker.h"

FlagMonitor::FlagMonitor(const char *name, bool flag)
    : PosixMonitor(name)
    , m_flag(flag)
{
}

void FlagMonitor::set(bool flag)
{
    CancelStateGuard deferred;
    PosixMutexLocker locker(mutex());
    m_flag = flag;
    broadcast();
}

bool FlagMonitor::flag() const
{
    CancelStateGuard deferred;
    PosixMutexLocker locker(mutex());
    return m_flag;
}

void FlagMonitor::waitUntil(bool flag)
{
    waitFor([&] { return m_flag == flag; });
}
