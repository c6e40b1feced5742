#pragma once

#include "param/values/typedleaf.h" // base class

namespace hmi {
namespace param {

// A leaf holding an unsigned integer, 0 to 4294967295 unless a subclass
// narrows it.
class IntValueLeaf : public TypedLeaf<unsigned int, IntValueLeaf>
{
public:
    using TypedLeaf::TypedLeaf;

    // No values to choose from: editors take the limits.
    static const NamedValueList &allowedValues() { return emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

} // namespace param
} // namespace hmi
