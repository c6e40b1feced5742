#pragma once

#include "param/units/valuetext.h"  // the two named flag values
#include "param/values/typedleaf.h" // base class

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
