#pragma once

// The computed leaves that catalogue rows name as ComputedLeafParamExt<Kind>: a
// type path level of their own over the computed leaf of that kind. The
// flag's is a computed bool that is true unless a derived class computes its
// own value.

#include "param/core/typepath.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/computedleaf.h"

namespace hmi {
namespace param {

template <typename X>
class ComputedLeafParamExt : public ComputedLeaf<X>
{
    HMI_PARAM_TYPE(ComputedLeafParamExt, ComputedLeaf<X>)

public:
    using ComputedLeaf<X>::ComputedLeaf;
};

template <>
class ComputedLeafParamExt<BoolValueLeaf> : public ComputedLeaf<BoolValueLeaf>
{
    HMI_PARAM_TYPE(ComputedLeafParamExt, ComputedLeaf<BoolValueLeaf>)

public:
    using ComputedLeaf::ComputedLeaf;

protected:
    bool recompute() override
    {
        setComputedValue(true);
        return true;
    }
};

} // namespace param
} // namespace hmi
