#include "support/posixsemaphore.h"

#include "support/hsystemexception.h"

#include <cerrno>
#include <iostream>

PosixSemaphore::PosixSemaphore(const char *name)
    : m_name(name)
{
    reset();
}

PosixSemaphore::~PosixSemaphore()
{
    if (sem_destroy(&m_semaphore) != 0)
        std::cerr << "Cannot destroy semaphore " << m_name << ": sem_destroy failed with errno " << errno << std::endl;
}

void PosixSemaphore::reset()
{
    // Fails only for a count beyond SEM_VALUE_MAX, and 0 is not.
    sem_init(&m_semaphore, 0, 0);
}

void PosixSemaphore::post()
{
    if (sem_post(&m_semaphore) != 0)
        throw HSystemException(m_name, "sem_post", errno);
}

void PosixSemaphore::wait()
{
    // An interrupted wait counts as completed: the waiter re-checks its state.
    if (sem_wait(&m_semaphore) != 0 && errno != EINTR)
        throw HSystemException(m_name, "sem_wait", errno);
}

int PosixSemaphore::value() const
{
    int count = 0;
    if (sem_getvalue(&m_semaphore, &count) != 0)
        throw HSystemException(m_name, "sem_getvalue", errno);
    return count;
}
