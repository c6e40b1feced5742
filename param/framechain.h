#pragma once

#include "paramfwd.h"

namespace hmi {
namespace param {

// Names a chain of coordinate frames: the innermost frame, and the context
// handed to every parent-frame query along the chain.
struct FrameChain
{
    FrameChain(CoordinateFrame *first = nullptr, void *context = nullptr)
        : first(first)
        , context(context)
    {
    }

    void assign(const FrameChain &other) { *this = other; }

    // The world chain: the world frame as it was at the first call.
    static const FrameChain &identity();

    CoordinateFrame *first;
    void *context;
};

} // namespace param
} // namespace hmi
