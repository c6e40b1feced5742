#pragma once

#include "param/core/paramsys.h"

namespace hmi {
namespace param {

// Sets the lock state for the scope and leaves the given one behind on every
// way out, an exception included. Caller holds the lock.
class LockStateScope
{
public:
    LockStateScope(int during, int after)
        : m_after(after)
    {
        ParamSys::setLockState(during);
    }
    // Restores the state found on entry.
    explicit LockStateScope(int during)
        : LockStateScope(during, ParamSys::lockState())
    {
    }
    ~LockStateScope() { ParamSys::setLockState(m_after); }

    LockStateScope(const LockStateScope &) = delete;
    LockStateScope &operator=(const LockStateScope &) = delete;

private:
    int m_after;
};

} // namespace param
} // namespace hmi
