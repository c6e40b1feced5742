#pragma once

#include "config/probe/proberecord.h" // held by value
#include "config/scan/scanrecord.h"   // the element block's size

#include <array>

// What a ray-path computation starts one side from: the side's probe record
// with its wedge and its placement (zero when the sides start at the
// origin), and the states of the probe's elements, one bit an element.
struct RayPathStart
{
    ProbeRecord probe;
    std::array<unsigned char, ScanRecord::kElementBlockSize> elementStates{};
};
