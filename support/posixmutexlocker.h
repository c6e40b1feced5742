#pragma once

class PosixMutex;

// Holds a PosixMutex for the scope: locks it on construction (a failed lock
// throws HSystemException and holds nothing) and unlocks it on every way out
// of the scope, an exception included. A destructor must not throw, so a
// failed unlock is written to the standard error stream, as the cancellation
// cleanup does.
class PosixMutexLocker
{
public:
    explicit PosixMutexLocker(PosixMutex &mutex);
    ~PosixMutexLocker();

    PosixMutexLocker(const PosixMutexLocker &) = delete;
    PosixMutexLocker &operator=(const PosixMutexLocker &) = delete;

private:
    PosixMutex &m_mutex;
};
