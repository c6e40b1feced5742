#pragma once

#include "config/structurenodes/sharedlistparam.h" // base class
#include "param/values/creatorregistrations.h"     // declares the registration's accessor

// A node of the probe and preferences settings whose value is a list of
// numbers, kept as a committed and a current shared list; created by type
// name through the registration that its unit makes at load.
class CreatableClassF : public SharedListParam<double>
{
    HMI_PARAM_TYPE(CreatableClassF, SharedListParam<double>)

public:
    using SharedListParam::SharedListParam;
    ~CreatableClassF() override;

    QString elementTypeName() const override { return typeName(); }
};

namespace hmi {
namespace param {
template <>
ParamFactory *creatorRegistration<::CreatableClassF>();
} // namespace param
} // namespace hmi
