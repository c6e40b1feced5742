#pragma once

#include "param/enums/enumvaluecount.h" // the number of values of E
#include "param/values/enumtypedleaf.h" // the name lookup

#include <QMetaType>

#include <type_traits>

namespace hmi {
namespace param {

// The name of a value of the enumeration E: its registered label for 0 to
// N-1, "E::value(BAD)" for any other value. Never fails.
template <typename E>
QString enumValueName(int value)
{
    return enumtypedleaf::valueName(qMetaTypeId<E>(), EnumValueCount<E>::value, value);
}

// The same for a value of E, read as a signed 32-bit number.
template <typename E, typename = std::enable_if_t<std::is_enum<E>::value>>
QString enumValueName(const E &value)
{
    return enumValueName<E>(static_cast<qint32>(value));
}

} // namespace param
} // namespace hmi
