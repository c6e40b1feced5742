#pragma once

class KindTaggedNode;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The scan element that holds a member of its scan structure. A member
// without a parent, or held by a node that is no scan element, throws
// HException code 3 naming the member's path and name.
KindTaggedNode *ownerScanOrThrow(const hmi::param::Param *member);
