#pragma once

#include "param/core/param.h"              // childAt
#include "param/core/paramtypeexception.h" // thrown by the templates

#include "support/demangledtypename.h" // the found class's name in the message

#include <typeinfo>

namespace hmi {
namespace param {

namespace detail {

// The child as a T, or ParamTypeException<T> naming both classes: the trees
// come from files, so a child of another class is possible at any index.
template <typename T>
T *checkedChild(Param *node, int index, Param *child)
{
    // The exact class first: the common case costs one address comparison
    // (the program holds one type record per class); any other answer falls
    // to the full check.
    if (&typeid(*child) == &typeid(T))
        return static_cast<T *>(child);
    if (T *typed = dynamic_cast<T *>(child))
        return typed;
    throw ParamTypeException<T>(node, index, demangledTypeName(typeid(*child).name()));
}

} // namespace detail

// The child at index of node as a T. Throws ParamException (Param::childAt)
// for an index outside the children and ParamTypeException<T> for a child
// of another class; never returns null. The caller holds the lock.
template <typename T>
T *typedChildAt(const Param *node, int index)
{
    auto *self = const_cast<Param *>(node);
    return detail::checkedChild<T>(self, index, self->childAt(index));
}

// As typedChildAt, but null for an index outside the children; a child of
// another class still throws.
template <typename T>
T *typedChildAtOrNull(const Param *node, int index)
{
    auto *self = const_cast<Param *>(node);
    if (index < 0 || index >= self->childCount())
        return nullptr;
    return detail::checkedChild<T>(self, index, self->childAt(index));
}

} // namespace param
} // namespace hmi
