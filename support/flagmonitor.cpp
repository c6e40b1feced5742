#include "support/flagmonitor.h"

FlagMonitor::FlagMonitor(const char *name, bool flag)
    : PosixMonitor(name)
    , m_flag(flag)
{
}

void FlagMonitor::set(bool flag)
{
    CancelStateGuard deferred;
    mutex().lock();
    m_flag = flag;
    broadcastAndUnlock();
}

bool FlagMonitor::flag() const
{
    CancelStateGuard deferred;
    mutex().lock();
    const bool flag = m_flag;
    mutex().unlock();
    return flag;
}

void FlagMonitor::waitUntil(bool flag)
{
    waitFor([&] { return m_flag == flag; });
}
