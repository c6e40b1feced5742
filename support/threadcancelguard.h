#pragma once

// Sets the POSIX-thread cancellation state of the calling thread for the
// guard's life (switched off unless told otherwise) and puts the state found
// back afterwards (nests safely). The log writers and the hardware
// communication layer use it around their work.
class ThreadCancelGuard
{
public:
    ThreadCancelGuard();
    // PTHREAD_CANCEL_ENABLE or PTHREAD_CANCEL_DISABLE.
    explicit ThreadCancelGuard(int state);
    ~ThreadCancelGuard();

    ThreadCancelGuard(const ThreadCancelGuard &) = delete;
    ThreadCancelGuard &operator=(const ThreadCancelGuard &) = delete;

    // Puts the saved state back now; the destructor then restores nothing.
    void restore();

private:
    int m_savedState; // -1: nothing to restore
};
