#pragma once

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The hardware profile of the configuration that encloses the node: the
// target of its inspection section's profile reference. Throws as the
// configuration root's lookup does, and as the reference's lookup does
// when the name designates no profile, and HException code 3 for a
// configuration without its inspection section. The caller holds the lock.
hmi::param::Param *resolveInspectionReference(const hmi::param::Param *node);
