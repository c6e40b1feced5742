#include "support/posixmonitor.h"

#include "support/hsystemexception.h"

#include <iostream>

PosixMonitor::PosixMonitor(const char *name)
    : m_name(name)
    , m_mutex(name)
{
    // On failure the mutex member is destroyed while the exception leaves.
    const int rc = pthread_cond_init(&m_condition, nullptr);
    if (rc != 0)
        throw HSystemException(m_name, "pthread_cond_init", rc);
}

PosixMonitor::~PosixMonitor()
{
    const int rc = pthread_cond_destroy(&m_condition);
    if (rc != 0)
        std::cerr << "Cannot destroy the condition of monitor " << m_name << ": pthread_cond_destroy returned " << rc
                  << std::endl;
}

void PosixMonitor::broadcast()
{
    const int rc = pthread_cond_broadcast(&m_condition);
    if (rc != 0)
        throw HSystemException(m_name, "pthread_cond_broadcast", rc);
}
