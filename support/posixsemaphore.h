#pragma once

#include <semaphore.h> // sem_t is held by value

// A named counting semaphore of this process, starting at 0. Posts made
// while nobody waits are counted; each post releases one wait. Failures
// throw HSystemException with the name and errno; destruction never throws.
class PosixSemaphore
{
public:
    // The name is a fixed text that outlives the semaphore; it only serves
    // the messages.
    explicit PosixSemaphore(const char *name);
    virtual ~PosixSemaphore();

    PosixSemaphore(const PosixSemaphore &) = delete;
    PosixSemaphore &operator=(const PosixSemaphore &) = delete;

    // Sets the count back to 0; nobody may be waiting.
    void reset();
    void post();
    // Returns when a post is taken, or early when a signal interrupts the
    // wait.
    void wait();
    int value() const;

    const char *name() const { return m_name; }

private:
    const char *m_name;
    mutable sem_t m_semaphore;
};
