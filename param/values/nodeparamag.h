#pragma once

#include "param/core/param.h"    // base class
#include "param/core/typepath.h" // the type name and type path

// A plain structure node with its own type name and a type path directly
// below the root's.
class NodeParamAG : public hmi::param::Param
{
    HMI_PARAM_TYPE(NodeParamAG, hmi::param::Param)

public:
    using Param::Param;
};
