#pragma once

#include "typedleaf.h" // base class
#include "valuetext.h" // the two named flag values

namespace hmi {
namespace param {

// A leaf holding a flag, chosen from its two named values.
class BoolValueLeaf : public TypedLeaf<bool, BoolValueLeaf>
{
public:
    using TypedLeaf::TypedLeaf;

    // false, then true.
    static const NamedValueList &allowedValues() { return boolNamedValues(); }
    using TypedLeaf::allowedValues;
};

} // namespace param
} // namespace hmi
