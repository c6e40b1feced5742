#include "config/creatableclassf.h"

#include "param/core/creatorregistration.h"

namespace creatableclassf {

// Made during static initialisation and never destroyed.
hmi::param::ParamFactory *const g_registration = new hmi::param::CreatorRegistration<CreatableClassF>;

} // namespace creatableclassf

CreatableClassF::~CreatableClassF() = default;

template <>
hmi::param::ParamFactory *hmi::param::creatorRegistration<::CreatableClassF>()
{
    return creatableclassf::g_registration;
}
