#pragma once

// The holder classes of the fifth format version: a byte array, a curve
// family and an element list whose elements carry version 5 instead of
// their bases' 7.

#include "param/core/typepath.h"           // the type name and type path
#include "param/values/blobnode.h"         // base class
#include "param/values/valueholdernodes.h" // base classes

#define HMI_PARAM_VERSIONED_HOLDER(Name, Base)                                                                         \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Base)                                                                                     \
                                                                                                                       \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        unsigned version() const override { return kVersionedHolderVersion; }                                          \
    };

namespace hmi {
namespace param {

constexpr unsigned kVersionedHolderVersion = 5;

HMI_PARAM_VERSIONED_HOLDER(VersionedBlobNode, BlobNode)
HMI_PARAM_VERSIONED_HOLDER(VersionedDoubleListMapNode, DoubleListMapNode)
HMI_PARAM_VERSIONED_HOLDER(VersionedElementListNode, ElementListNode)

} // namespace param
} // namespace hmi

#undef HMI_PARAM_VERSIONED_HOLDER
