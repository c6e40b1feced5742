#pragma once

#include "param/core/param.h"              // findInAncestors
#include "param/core/paramtypeexception.h" // thrown by the template

namespace hmi {
namespace param {

// The node named name as Param::findInAncestors finds it from node (the
// children of node's parent first, then further up), as a T. Throws the
// lookup's HException (code 3) when no ancestor level has the name, and
// ParamTypeException<T> when the node found is not a T. Never returns null.
// The caller holds the lock.
template <typename T>
T *typedNodeByPath(Param *node, const QString &name, int depth = 0)
{
    Param *found = node->findInAncestors(name, depth);
    if (T *typed = dynamic_cast<T *>(found))
        return typed;
    throw ParamTypeException<T>(node, name, found);
}

// The child named name as a T: ParamException (Param::child) when there is
// no such child, ParamTypeException<T> when it is of another class. The
// caller holds the lock.
template <typename T>
T *typedChild(Param *node, const QString &name)
{
    Param *found = node->child(name);
    if (T *typed = dynamic_cast<T *>(found))
        return typed;
    throw ParamTypeException<T>(node, name, found);
}

} // namespace param
} // namespace hmi
