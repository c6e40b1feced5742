#pragma once

#include "param/values/computedchildleaf.h" // the computed unsigned leaf it builds on

namespace hmi {
namespace param {

// The number of children of one source node (typically a list) as an
// observable value. Its observers are told only when the count changes: a
// change inside an element or a reorder is absorbed. The source must outlive
// the leaf's use and must not be null. Construct and read under the lock.
class ChildCountLeaf : public ComputedLeaf<IntValueLeafBravo>
{
    HMI_PARAM_TYPE(ChildCountLeaf, ComputedLeaf<IntValueLeafBravo>)

public:
    ChildCountLeaf(Param *parent, const QString &name, Param *source);

    void watchedParamChanged(Param *source) override;

protected:
    bool recompute() override;

private:
    Param *m_source;
};

} // namespace param
} // namespace hmi
