#pragma once

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The node that owns a member. A node without a parent throws HException
// code 3 naming the node's path and object name.
hmi::param::Param *parentOrThrow(const hmi::param::Param *node);
