#pragma once

// Sets the calling thread's cancellation type to deferred for the guard's
// life and puts the type found back afterwards, so that a cancellation cannot
// strike between a lock and its unlock.
class CancelStateGuard
{
public:
    CancelStateGuard();
    ~CancelStateGuard();

    CancelStateGuard(const CancelStateGuard &) = delete;
    CancelStateGuard &operator=(const CancelStateGuard &) = delete;

    // Puts the saved type back now; the destructor then restores nothing.
    void restore();

private:
    int m_savedType; // -1: nothing to restore
};
