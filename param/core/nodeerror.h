#pragma once

#include "param/core/paramfwd.h"

#include "support/hexception.h" // base class

namespace hmi {
namespace param {

// Code 5: a typed lookup found a node of another class. Each looked-up type
// derives its own class from it so that handlers can catch one type.
class NodeError : public HException
{
public:
    NodeError(Param *node, const QString &typeName, const QString &detail, const QString &extra);
};

} // namespace param
} // namespace hmi
