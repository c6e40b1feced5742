#pragma once

namespace hmi {
namespace param {

class Param;

// For the scope, the suspension of this subtree (Param::suspend) marks the
// whole subtree first and then tells only the observers outside it: the
// subtree is deleted right after, and its own observers go with it, so what
// they would compute is never seen. Other suspensions, also those that the
// observers outside start, are as ever. A null subtree changes nothing.
// Under the global lock.
class DiscardedSuspension
{
public:
    explicit DiscardedSuspension(Param *subtree);
    ~DiscardedSuspension();

    DiscardedSuspension(const DiscardedSuspension &) = delete;
    DiscardedSuspension &operator=(const DiscardedSuspension &) = delete;

    // The subtree of the innermost scope; null outside every scope.
    static Param *subtree();

private:
    Param *m_outer;
};

} // namespace param
} // namespace hmi
