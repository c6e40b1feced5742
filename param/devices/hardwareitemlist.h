#pragma once

#include "param/core/typedparamlist.h"     // base class
#include "param/devices/devicevaluepair.h" // element class

namespace hmi {
namespace param {

// The table of device values of an entry or of a channel group.
class HardwareItemList : public TypedParamList<DeviceValuePair>
{
    HMI_PARAM_TYPE(HardwareItemList, TypedParamList<DeviceValuePair>)

public:
    HardwareItemList(Param *parent, const QString &name)
        : TypedParamList(parent, name, 0, ParamList::NoLimit)
    {
    }
};

} // namespace param
} // namespace hmi
