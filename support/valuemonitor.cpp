#include "support/valuemonitor.h"

ValueMonitor::ValueMonitor(const char *name, std::int64_t value)
    : PosixMonitor(name)
    , m_value(value)
{
}

void ValueMonitor::set(std::int64_t value)
{
    CancelStateGuard deferred;
    mutex().lock();
    m_value = value;
    broadcastAndUnlock();
}

std::int64_t ValueMonitor::value() const
{
    CancelStateGuard deferred;
    mutex().lock();
    const std::int64_t value = m_value;
    mutex().unlock();
    return value;
}
