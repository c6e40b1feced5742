#include "config/creatablestructures.h"

#include "param/core/creatorregistration.h"

namespace creatablestructures {

// Made during static initialisation and never destroyed: lists may create
// elements until the very end.
template <typename T>
hmi::param::ParamFactory *const g_registration = new hmi::param::CreatorRegistration<T>;

} // namespace creatablestructures

#define QUILLON_DEFINE_CREATABLE_STRUCTURE(Name)                                                                       \
    Name::~Name() = default;                                                                                           \
    template <>                                                                                                        \
    hmi::param::ParamFactory *hmi::param::creatorRegistration<::Name>()                                                \
    {                                                                                                                  \
        return creatablestructures::g_registration<::Name>;                                                            \
    }

QUILLON_CREATABLE_STRUCTURES(QUILLON_DEFINE_CREATABLE_STRUCTURE)

#undef QUILLON_DEFINE_CREATABLE_STRUCTURE
