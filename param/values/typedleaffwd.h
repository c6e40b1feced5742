#pragma once

namespace hmi {
namespace param {

template <typename E>
class EnumLeaf;

// The value members of the leaf class LeafClass over values of T. The class
// over an enumeration E is its enumeration leaf, EnumLeaf<E>, so that
// TypedLeaf<E> names the enumeration's value class.
template <typename T, typename LeafClass = EnumLeaf<T>>
class TypedLeaf;

} // namespace param
} // namespace hmi
