#pragma once

#include "param/core/nodeerror.h" // base class
#include "param/core/param.h"     // the message names the nodes' paths
#include "param/core/typepath.h"  // staticTypeName

namespace hmi {
namespace param {

// Code 5: a typed lookup found a node of another class. The base catches the
// failures of every looked-up class.
class ParamTypeExceptionBase : public NodeError
{
public:
    using NodeError::NodeError;
};

// One class per looked-up T, so that a caller can catch the failure for one
// class.
template <typename T>
class ParamTypeException : public ParamTypeExceptionBase
{
public:
    ParamTypeException(Param *start, const QString &name, Param *found)
        : ParamTypeExceptionBase(start->parentParam(), staticTypeName<T>(),
                                 QStringLiteral("%1: looked for a %2 named '%3', found %4 of another class")
                                     .arg(start->path(), staticTypeName<T>(), name, found->path()),
                                 QString())
    {
    }

    // The child at index of node is found, of the class foundClass.
    ParamTypeException(Param *node, int index, const QString &foundClass)
        : ParamTypeExceptionBase(node, staticTypeName<T>(),
                                 QStringLiteral("%1: expected a %2 at child index %3, found a %4")
                                     .arg(node->path(), staticTypeName<T>(), QString::number(index), foundClass),
                                 QString())
    {
    }
};

} // namespace param
} // namespace hmi
