#pragma once

#include <optional> // the record itself

#include <stdexcept>

// A result that a function may not find: the geometry returns its
// intersections and refractions in it.
template <typename T>
using Optional = std::optional<T>;

// The value of the record; throws std::runtime_error when it is empty.
template <typename T>
const T &optionalValue(const Optional<T> &optional)
{
    if (!optional)
        throw std::runtime_error("Optional value is missing");
    return *optional;
}
