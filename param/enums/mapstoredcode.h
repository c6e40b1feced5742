#pragma once

namespace hmi {
namespace param {

// The enumeration number of a small stored code: codes 1 to 4 keep their
// number, 0 and every other code give 1.
int mapStoredCode(int code);

} // namespace param
} // namespace hmi
