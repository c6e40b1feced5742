#pragma once

#include <pthread.h> // pthread_mutex_t is held by value

// A named recursive POSIX mutex: the thread that holds it may lock it again.
// A failed lock or unlock throws HSystemException with the name; a failed
// destruction only writes a line to the standard error stream. Hold it with
// a PosixMutexLocker, which frees it on every way out of the scope.
class PosixMutex
{
public:
    // The name is a fixed text that outlives the mutex; it only serves the
    // messages.
    explicit PosixMutex(const char *name);
    ~PosixMutex();

    PosixMutex(const PosixMutex &) = delete;
    PosixMutex &operator=(const PosixMutex &) = delete;

    void lock();
    void unlock();

    const char *name() const { return m_name; }
    pthread_mutex_t *handle() { return &m_mutex; }

private:
    const char *m_name;
    pthread_mutex_t m_mutex;
};

// The cleanup routine that waits push with pthread_cleanup_push: unlocks the
// PosixMutex it is given. It runs during cancellation and unwinding, so it
// never throws; a failure is written to the standard error stream.
void unlockPosixMutex(void *mutex);
