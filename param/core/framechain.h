#pragma once

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {

// Names a chain of coordinate frames: the innermost frame (none for an empty
// chain), and the context handed to every parent-frame query along it.
struct FrameChain
{
    constexpr FrameChain(CoordinateFrame *first = nullptr, void *context = nullptr)
        : first(first)
        , context(context)
    {
    }

    void assign(const FrameChain &other) { *this = other; }

    // The chain of the world frame alone; empty while no world frame exists.
    static const FrameChain &identity();

    CoordinateFrame *first;
    void *context;
};

} // namespace param
} // namespace hmi
