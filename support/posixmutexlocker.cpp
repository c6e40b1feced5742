#include "support/posixmutexlocker.h"

#include "support/posixmutex.h"

PosixMutexLocker::PosixMutexLocker(PosixMutex &mutex)
    : m_mutex(mutex)
{
    m_mutex.lock();
}

PosixMutexLocker::~PosixMutexLocker()
{
    unlockPosixMutex(&m_mutex);
}
