#pragma once

// What the views ask of their cursor references: the node a reference
// designates, and whether it designates anything at all.

#include "param/core/paramfwd.h"

class QString;

namespace hmi {
namespace param {
class ParamRef;
}
} // namespace hmi

// The designated node: ParamException as ParamRef::target throws it.
hmi::param::Param *resolveReferenceLeaf(hmi::param::ParamRef &reference);
// Whether the reference holds its default (unset) value, under the lock.
bool isReferenceLeafUnset(const hmi::param::ParamRef &reference);
// Null when the reference is unset, otherwise the designated node.
hmi::param::Param *referencedNodeOrNull(hmi::param::ParamRef &reference);

// Whether the reference's value names a child of its container that the
// reference cannot designate (a node of another class); the reason, naming
// that node and what was expected, is appended to a non-null message.
// References that allow unresolved names refuse such a node all the same.
bool namesForeignTarget(const hmi::param::ParamRef &reference, const QString &expected, QString *message);
