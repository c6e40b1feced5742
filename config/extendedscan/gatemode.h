#pragma once

namespace hmi {
namespace param {
class Leaf;
}
} // namespace hmi

// The coordinate a calibration gate measures in, told by its mode source:
// depth for the codes 0 and 2, sound path for 1. A gate without a mode
// source, or with another code, follows neither.
namespace gatemode {

constexpr int kNoMode = -1;
constexpr int kSoundPath = 1;

// The code of the mode source, kNoMode for none. Caller holds the lock.
int modeOf(const hmi::param::Leaf *source);
inline bool isDepth(int mode)
{
    return mode == 0 || mode == 2;
}

} // namespace gatemode

// Which beams bound a gate: the coordinates all beams reach, or those any
// beam reaches.
enum class GateBeamPolicy {
    CommonRange = 0,
    AnyBeam = 1
};
