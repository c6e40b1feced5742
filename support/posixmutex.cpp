#include "support/posixmutex.h"

#include "support/hsystemexception.h"

#include <iostream>

PosixMutex::PosixMutex(const char *name)
    : m_name(name)
{
    // These calls only fail for bad attributes or lack of memory, which
    // would show at the first lock.
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

PosixMutex::~PosixMutex()
{
    const int rc = pthread_mutex_destroy(&m_mutex);
    if (rc != 0)
        std::cerr << "Cannot destroy mutex " << m_name << ": pthread_mutex_destroy returned " << rc << std::endl;
}

void PosixMutex::lock()
{
    const int rc = pthread_mutex_lock(&m_mutex);
    if (rc != 0)
        throw HSystemException(m_name, "pthread_mutex_lock", rc);
}

void PosixMutex::unlock()
{
    const int rc = pthread_mutex_unlock(&m_mutex);
    if (rc != 0)
        throw HSystemException(m_name, "pthread_mutex_unlock", rc);
}

void unlockPosixMutex(void *mutex)
{
    try {
        static_cast<PosixMutex *>(mutex)->unlock();
    } catch (const HSystemException &e) {
        std::cerr << e.what() << std::endl;
    }
}
