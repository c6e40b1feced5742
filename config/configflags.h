#pragma once

#include "param/core/typepath.h"
#include "param/values/boolvalueleaf.h" // base class

// The two flags of an open file's configuration root, each a class of its own
// over the boolean leaf.
#define QUILLON_CONFIG_FLAG(Name)                                                                                      \
    class Name : public hmi::param::BoolValueLeaf                                                                      \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, hmi::param::BoolValueLeaf)                                                                \
                                                                                                                       \
    public:                                                                                                            \
        using BoolValueLeaf::BoolValueLeaf;                                                                            \
    };

// True while the file holds recorded acquisition data.
QUILLON_CONFIG_FLAG(AcquisitionDataFlag)
// Set by the file loader, from its caller, for a file without acquisition data.
QUILLON_CONFIG_FLAG(LoaderFlag)

#undef QUILLON_CONFIG_FLAG
