#pragma once

// Makes the next call of a threads-library function on the calling thread
// fail with a chosen error number, for the failures that the library cannot
// be driven into. The test executable defines these functions itself, so the
// calls of the support library reach it first; every call that is not armed
// goes on to the library. Condition and mutex calls return the number,
// semaphore calls set errno and return -1. A failed unlock or destruction
// still does its work, so that nothing stays locked or leaks.
enum class ThreadCall {
    CondInit,
    CondBroadcast,
    CondDestroy,
    MutexLock,
    MutexUnlock,
    SemPost,
    SemWait,
    SemGetValue,
    SemDestroy,
    Count
};

// Arms one failure of one call for its lifetime; disarms it when it was not
// used. Failures of different calls may be armed together.
class ForcedThreadFailure
{
public:
    ForcedThreadFailure(ThreadCall call, int errorNumber);
    ~ForcedThreadFailure();

    ForcedThreadFailure(const ForcedThreadFailure &) = delete;
    ForcedThreadFailure &operator=(const ForcedThreadFailure &) = delete;

    // Whether the armed call has been made and failed.
    bool used() const;

private:
    ThreadCall m_call;
};
