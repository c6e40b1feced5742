/*
 * Defines threads-library functions under their own names, so that calls from the test
 * executable's code arrive here. Each one first takes the error number armed for it on the calling
 * thread, and with none armed it forwards to the library's definition found by next().
 * ForcedThreadFailure writes and clears the same thread-local numbers, so it has to be created,
 * asked and destroyed on the thread whose call shall fail.
 */
#include "forcedthreadfailure.h"

#include <dlfcn.h>
#include <pthread.h>
#include <semaphore.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

// Count stands last in the enumeration and so equals the number of calls before it. A new call has
// to be added ahead of it to get a slot in the array.
constexpr int kCallCount = static_cast<int>(ThreadCall::Count);

// The armed error number per call, 0 for none. Plain thread-local data: it is
// read by every thread's threads-library calls, also during static
// initialisation.
thread_local int t_armedError[kCallCount] = {};

// Gives a reference, so that callers both read and overwrite the calling thread's slot.
int &armed(ThreadCall call)
{
    return t_armedError[static_cast<int>(call)];
}

// The armed error number, now used up, or 0.
int takeFailure(ThreadCall call)
{
    const int error = armed(call);
    // Cleared at once, so a second call of the same function goes through to the library; used()
    // also recognises the failure by this 0.
    armed(call) = 0;
    return error;
}

// The library's own definition, looked up on first use. No guarded static:
// its guard could itself need a mutex call. The condition calls exist in an
// old and a current version; the current one must be taken by its version.
template <typename Function>
Function next(std::atomic<void *> &cache, const char *name, const char *version = nullptr)
{
    // Two threads may both find the cache empty and look the name up; they store the same address,
    // so the repeated work does no harm.
    void *symbol = cache.load(std::memory_order_acquire);
    if (!symbol) {
        // RTLD_NEXT searches the objects loaded after this one. A plain lookup could find the
        // function defined here, which would then call itself without end.
        symbol = version ? dlvsym(RTLD_NEXT, name, version) : nullptr;
        // Reached without a version, or when the library has no symbol of that version.
        if (!symbol)
            symbol = dlsym(RTLD_NEXT, name);
        // Without the real function the call can neither be carried out nor reported as done.
        if (!symbol)
            std::abort();
        cache.store(symbol, std::memory_order_release);
    }
    return reinterpret_cast<Function>(symbol);
}

constexpr const char kCondVersion[] = "GLIBC_2.3.2";

// Semaphore calls report through errno.
int semaphoreFailure(int error)
{
    errno = error;
    return -1;
}

} // namespace

// The number must not be 0, which stands for a call that is not armed.
ForcedThreadFailure::ForcedThreadFailure(ThreadCall call, int errorNumber)
    : m_call(call)
{
    armed(call) = errorNumber;
}

ForcedThreadFailure::~ForcedThreadFailure()
{
    armed(m_call) = 0;
}

// Tells by the emptied slot of the calling thread; asked on another thread it would read that
// thread's slot.
bool ForcedThreadFailure::used() const
{
    return armed(m_call) == 0;
}

extern "C" {

int pthread_cond_init(pthread_cond_t *cond, const pthread_condattr_t *attr)
{
    if (const int error = takeFailure(ThreadCall::CondInit))
        return error;
    // The constant initial value lets the compiler set this up without a guard.
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(pthread_cond_t *, const pthread_condattr_t *);
    return next<Function>(cache, "pthread_cond_init", kCondVersion)(cond, attr);
}

int pthread_cond_broadcast(pthread_cond_t *cond)
{
    if (const int error = takeFailure(ThreadCall::CondBroadcast))
        return error;
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(pthread_cond_t *);
    return next<Function>(cache, "pthread_cond_broadcast", kCondVersion)(cond);
}

int pthread_cond_destroy(pthread_cond_t *cond)
{
    // Taken before the real call, which runs in either case; the forced number then replaces its
    // result.
    const int error = takeFailure(ThreadCall::CondDestroy);
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(pthread_cond_t *);
    const int rc = next<Function>(cache, "pthread_cond_destroy", kCondVersion)(cond);
    return error ? error : rc;
}

int pthread_mutex_lock(pthread_mutex_t *mutex)
{
    if (const int error = takeFailure(ThreadCall::MutexLock))
        return error;
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(pthread_mutex_t *);
    return next<Function>(cache, "pthread_mutex_lock")(mutex);
}

int pthread_mutex_unlock(pthread_mutex_t *mutex)
{
    const int error = takeFailure(ThreadCall::MutexUnlock);
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(pthread_mutex_t *);
    const int rc = next<Function>(cache, "pthread_mutex_unlock")(mutex);
    return error ? error : rc;
}

int sem_post(sem_t *semaphore)
{
    if (const int error = takeFailure(ThreadCall::SemPost))
        return semaphoreFailure(error);
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(sem_t *);
    return next<Function>(cache, "sem_post")(semaphore);
}

int sem_wait(sem_t *semaphore)
{
    // A forced failure returns without blocking and leaves the semaphore's count as it was.
    if (const int error = takeFailure(ThreadCall::SemWait))
        return semaphoreFailure(error);
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(sem_t *);
    return next<Function>(cache, "sem_wait")(semaphore);
}

int sem_getvalue(sem_t *semaphore, int *value)
{
    // On a forced failure nothing is written to value.
    if (const int error = takeFailure(ThreadCall::SemGetValue))
        return semaphoreFailure(error);
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(sem_t *, int *);
    return next<Function>(cache, "sem_getvalue")(semaphore, value);
}

int sem_destroy(sem_t *semaphore)
{
    const int error = takeFailure(ThreadCall::SemDestroy);
    static std::atomic<void *> cache{nullptr};
    using Function = int (*)(sem_t *);
    const int rc = next<Function>(cache, "sem_destroy")(semaphore);
    // errno is set after the real call, which could otherwise overwrite it.
    return error ? semaphoreFailure(error) : rc;
}

} // extern "C"
