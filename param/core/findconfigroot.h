#pragma once

#include "param/core/paramfwd.h"

#include "support/hexception.h" // base class

namespace hmi {
namespace param {

// No configuration root encloses a node (code 3); the message names the
// node's path.
class ConfigRootNotFoundException : public HException
{
public:
    explicit ConfigRootNotFoundException(const QString &nodePath);
};

// The nearest node, the node itself first, that is a file's configuration
// root (kind ConfigRootKind). A plain parent walk; the caller holds the lock.
// Throws HException code 5 for a null node, ConfigRootNotFoundException when
// no configuration root encloses the node.
Param *findConfigRoot(Param *node);
const Param *findConfigRoot(const Param *node);

} // namespace param
} // namespace hmi
