/*
 * Answers whether content may show: the base class from a flag that can go from true to false but
 * not back, the throttled one from a clock that asking can restart.
 */
#include "views/framework/viewcontentdescriptor.h"

#include <QMutexLocker>

ViewContentDescriptor::ViewContentDescriptor(bool value)
    : m_value(value)
{
}

ViewContentDescriptor::~ViewContentDescriptor() = default;

bool ViewContentDescriptor::value() const
{
    return m_value;
}

void ViewContentDescriptor::limitTo(bool b)
{
    m_value = m_value && b;
}

ThrottledContentDescriptor::ThrottledContentDescriptor(int intervalMs)
    : ViewContentDescriptor(true)
    , m_intervalMs(intervalMs)
{
    m_clock.start();
}

bool ThrottledContentDescriptor::value() const
{
    // Check and restart are one step under the lock; otherwise two threads could both find the
    // same interval over.
    QMutexLocker locker(&m_clockMutex);
    if (m_clock.elapsed() <= m_intervalMs)
        return true;
    m_clock.restart();
    return false;
}

void ThrottledContentDescriptor::limitTo(bool)
{
}
