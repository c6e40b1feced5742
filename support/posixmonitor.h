#pragma once

#include "support/cancelstateguard.h" // used by the inline wait
#include "support/posixmutex.h"       // held by value

#include <pthread.h> // pthread_cond_t is held by value

// A recursive mutex with a condition that is always broadcast. ValueMonitor
// and FlagMonitor add the guarded state; owners that need more than set,
// read and wait reach the mutex and the condition directly. Construction
// throws HSystemException when the condition cannot be made; destruction
// never throws.
class PosixMonitor
{
public:
    // The name is a fixed text that outlives the monitor; the mutex gets
    // the same name.
    explicit PosixMonitor(const char *name);
    virtual ~PosixMonitor();

    PosixMonitor(const PosixMonitor &) = delete;
    PosixMonitor &operator=(const PosixMonitor &) = delete;

    const char *name() const { return m_name; }
    PosixMutex &mutex() const { return m_mutex; }
    pthread_cond_t *condition() { return &m_condition; }

protected:
    // Wakes every waiter; the caller holds the mutex, through a
    // PosixMutexLocker, which frees it also when the broadcast throws
    // HSystemException.
    void broadcast();

    // Blocks until ready(), evaluated with the mutex held, is true. The
    // calling thread must not hold the mutex already: the wait only gives up
    // one level of it. A thread cancelled while waiting, or a throwing
    // ready(), leaves the mutex unlocked.
    template <typename Ready>
    void waitFor(Ready ready);

private:
    const char *m_name;
    mutable PosixMutex m_mutex;
    pthread_cond_t m_condition;
};

template <typename Ready>
void PosixMonitor::waitFor(Ready ready)
{
    CancelStateGuard deferred;
    m_mutex.lock();
    pthread_cleanup_push(unlockPosixMutex, &m_mutex);
    deferred.restore();
    while (!ready())
        pthread_cond_wait(&m_condition, m_mutex.handle());
    // Popped without running it, so that a failing unlock can throw here.
    pthread_cleanup_pop(0);
    m_mutex.unlock();
}
