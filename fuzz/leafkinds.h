#pragma once

#include <QString>

#include <vector>

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// Every kind of value node of the parameter tree that code can make by
// itself: the value classes, the enumerated leaves of every table, the
// flags, the address and the flag set, and the classes that own a computed
// companion. Each makes one node under the parent (caller holds the lock).
struct LeafKind
{
    QString name;
    hmi::param::Param *(*make)(hmi::param::Param *parent, const QString &name);
};

const std::vector<LeafKind> &leafKinds();
