#pragma once

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The enabled flag of a view option, which the option editors grey out by:
// it takes the value, and the option is marked changed only when it flips.
// The caller holds the parameter lock.
void setOptionEnabled(hmi::param::Param *option, bool enabled);
