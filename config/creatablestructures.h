#pragma once

// Structures of the part, inspection and TFM settings that lists re-create by
// type name, one row each: X(Name). Each class's registration is made at load
// by this table's source; a typed list of the class takes it as its element
// factory (RegisteredElementList).

#include "param/core/param.h" // base class
#include "param/core/typepath.h"
#include "param/values/creatorregistrations.h" // declares the registrations' accessor

#define QUILLON_CREATABLE_STRUCTURES(X)                                                                                \
    X(CreatableClassE)                                                                                                 \
    X(CreatableClassD)

#define QUILLON_DECLARE_CREATABLE_STRUCTURE(Name)                                                                      \
    class Name : public hmi::param::Param                                                                              \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, hmi::param::Param)                                                                        \
                                                                                                                       \
    public:                                                                                                            \
        using Param::Param;                                                                                            \
        ~Name() override;                                                                                              \
                                                                                                                       \
        QString elementTypeName() const override { return typeName(); }                                                \
    };                                                                                                                 \
    namespace hmi {                                                                                                    \
    namespace param {                                                                                                  \
    template <>                                                                                                        \
    ParamFactory *creatorRegistration<::Name>();                                                                       \
    }                                                                                                                  \
    }

QUILLON_CREATABLE_STRUCTURES(QUILLON_DECLARE_CREATABLE_STRUCTURE)

#undef QUILLON_DECLARE_CREATABLE_STRUCTURE
