#pragma once

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {

// The nearest node, the node itself first, that is a file's configuration
// root (kind ConfigRootKind). A plain parent walk; the caller holds the lock.
// Throws HException: code 5 for a null node, code 3 naming the node's path
// when no configuration root encloses it.
Param *findConfigRoot(Param *node);

} // namespace param
} // namespace hmi
