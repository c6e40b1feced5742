#pragma once

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {
namespace ParamSys {

// The world frame ends the chain of every node without a frame of its own;
// its matrix is the identity. Created at the parameter-system start-up and
// destroyed at its shut-down; both take the lock themselves.
CoordinateFrame *worldFrame();
void createWorldFrame();
void destroyWorldFrame();

} // namespace ParamSys
} // namespace param
} // namespace hmi
