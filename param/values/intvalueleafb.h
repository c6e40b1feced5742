#pragma once

#include "param/values/intvalueleaf.h" // base class

namespace hmi {
namespace param {

// An unsigned leaf of its own type name, otherwise an IntValueLeaf.
class IntValueLeafB : public IntValueLeaf
{
    HMI_PARAM_TYPE(IntValueLeafB, IntValueLeaf)

public:
    using IntValueLeaf::IntValueLeaf;
};

} // namespace param
} // namespace hmi
