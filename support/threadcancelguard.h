#pragma once

// Switches off POSIX-thread cancellation of the calling thread for the
// guard's life and puts the state found back afterwards (nests safely). The
// log writers and the hardware communication layer use it around their work.
class ThreadCancelGuard
{
public:
    ThreadCancelGuard();
    ~ThreadCancelGuard();

    ThreadCancelGuard(const ThreadCancelGuard &) = delete;
    ThreadCancelGuard &operator=(const ThreadCancelGuard &) = delete;

    // Puts the saved state back now; the destructor then restores nothing.
    void restore();

private:
    int m_savedState; // -1: nothing to restore
};
