#pragma once

namespace hmi {
namespace param {

// Scoped hold of the global parameter lock. Holds nest on one thread; the
// end of the outermost hold ends the transaction (validate, then commit or
// reject) before the lock is given up.
class ParamLocker
{
public:
    ParamLocker();
    ~ParamLocker();

    ParamLocker(const ParamLocker &) = delete;
    ParamLocker &operator=(const ParamLocker &) = delete;
};

} // namespace param
} // namespace hmi
