/*
 * Guards one number with the base monitor's mutex.
 */
#include "support/valuemonitor.h"

#include "support/posixmutexlocker.h"

ValueMonitor::ValueMonitor(const char *name, std::int64_t value)
    : PosixMonitor(name)
    , m_value(value)
{
}

void ValueMonitor::set(std::int64_t value)
{
    CancelStateGuard deferred;
    PosixMutexLocker locker(mutex());
    m_value = value;
    // Woken waiters test the new value, since it was stored under the same lock.
    broadcast();
}

std::int64_t ValueMonitor::value() const
{
    CancelStateGuard deferred;
    PosixMutexLocker locker(mutex());
    return m_value;
}
