#pragma once

namespace hmi {
namespace param {

namespace lockholds {

// Whether the calling thread holds the lock, and the depth of the holder's
// holds, in the lock's own record: a nested hold, which most holds are,
// costs no call. The library is linked, never loaded at run time, so its
// thread-local flag lives in the static block of every thread.
extern __thread bool t_holdsLock __attribute__((tls_model("initial-exec")));
extern int *const g_depth;

// The outermost hold's steps: taking the lock, and ending the transaction
// before giving it up.
void takeOutermost();
void releaseOutermost();

} // namespace lockholds

// Scoped hold of the global parameter lock. Holds nest on one thread; the
// end of the outermost hold ends the transaction (validate, then commit or
// reject) before the lock is given up.
class ParamLocker
{
public:
    ParamLocker()
    {
        if (lockholds::t_holdsLock)
            ++*lockholds::g_depth;
        else
            lockholds::takeOutermost();
    }

    ~ParamLocker()
    {
        if (*lockholds::g_depth == 1)
            lockholds::releaseOutermost();
        else
            --*lockholds::g_depth;
    }

    ParamLocker(const ParamLocker &) = delete;
    ParamLocker &operator=(const ParamLocker &) = delete;
};

} // namespace param
} // namespace hmi
