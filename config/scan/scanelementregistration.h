#pragma once

#include "config/scan/kindtaggednode.h"

#include "param/core/creatorregistration.h"

namespace hmi {
namespace param {

// The scan element base is abstract: its registration names the class but
// creates nothing. The scan list makes its scans through the registered scan
// types instead.
template <>
class CreatorRegistration<KindTaggedNode> : public ParamFactory
{
public:
    CreatorRegistration()
        : ParamFactory(KindTaggedNode::typeName())
    {
    }
};

} // namespace param
} // namespace hmi
