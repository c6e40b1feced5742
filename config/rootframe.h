#pragma once

#include "param/core/coordinateframe.h" // base class
#include "param/core/typepath.h"

// The reference frame of an open file's configuration: the identity.
class RootFrame : public hmi::param::CoordinateFrame
{
    HMI_PARAM_TYPE(RootFrame, hmi::param::CoordinateFrame)

public:
    using CoordinateFrame::CoordinateFrame;
};
