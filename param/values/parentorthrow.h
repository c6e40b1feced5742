#pragma once

#include <QString>

#include <typeinfo>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The node that owns a member. A node without a parent throws HException
// code 3 naming the node's path and object name.
hmi::param::Param *parentOrThrow(const hmi::param::Param *node);

namespace parentorthrow {
// HException code 3: the node's parent is of another class than the caller's.
[[noreturn]] void throwWrongClass(const hmi::param::Param *node, const hmi::param::Param *parent,
                                  const std::type_info &expected);
} // namespace parentorthrow

// The owner as the class the caller expects; a parent of another class
// throws HException code 3 naming both classes, as a missing one does.
template <typename T>
T *parentOrThrow(const hmi::param::Param *node)
{
    hmi::param::Param *parent = parentOrThrow(node);
    if (T *typed = dynamic_cast<T *>(parent))
        return typed;
    parentorthrow::throwWrongClass(node, parent, typeid(T));
}
