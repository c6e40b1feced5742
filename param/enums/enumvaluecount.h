#pragma once

#include <type_traits> // std::integral_constant

namespace hmi {
namespace param {

// The number N of values of an enumeration type that has a leaf: its values
// are 0 to N-1. A type may have more labels than values; the extra labels
// name no value of the leaf. Declared with the type (see below).
template <typename E>
struct EnumValueCount;

} // namespace param
} // namespace hmi

// Declares the value count of an enumeration type; at global scope, next to
// the type's declaration.
#define HMI_PARAM_ENUM_VALUE_COUNT(Name, count)                                                                        \
    template <>                                                                                                        \
    struct hmi::param::EnumValueCount<Name> : std::integral_constant<int, count>                                       \
    {                                                                                                                  \
    };
