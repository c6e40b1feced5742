#pragma once

#include "param/values/typedleaf.h" // base class

namespace hmi {
namespace param {

// The kinds of value leaves that differ only in their value type; each kind
// names one specialisation.
template <typename Kind>
class ValueLeaf;

struct IntKindA;

// A leaf holding an int over the whole int range.
template <>
class ValueLeaf<IntKindA> : public TypedLeaf<int, ValueLeaf<IntKindA>>
{
public:
    using TypedLeaf::TypedLeaf;

    // No values to choose from: editors take the limits.
    static const NamedValueList &allowedValues() { return emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

} // namespace param
} // namespace hmi
