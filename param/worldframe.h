#pragma once

#include "paramfwd.h"

namespace hmi {
namespace param {
namespace ParamSys {

// The world frame ends the chain of every node without a frame of its own;
// its matrix is the identity.
CoordinateFrame *worldFrame();
void setWorldFrame(CoordinateFrame *frame);

} // namespace ParamSys
} // namespace param
} // namespace hmi
