#pragma once

#include "param/core/paramsys.h"

namespace hmi {
namespace param {

// Gives the whole lock away for the scope, whatever the hold depth, and takes
// it back with that depth on every way out, an exception included. Giving
// the lock away ends the transaction. For a thread that must wait for
// another thread; a thread that does not hold the lock gives nothing away.
class ParamUnlocker
{
public:
    ParamUnlocker()
        : m_released(ParamSys::isLockedByCurrentThread())
    {
        if (m_released)
            ParamSys::releaseLockCompletely();
    }
    ~ParamUnlocker()
    {
        if (m_released)
            ParamSys::reacquireLock();
    }

    ParamUnlocker(const ParamUnlocker &) = delete;
    ParamUnlocker &operator=(const ParamUnlocker &) = delete;

private:
    bool m_released;
};

} // namespace param
} // namespace hmi
