#pragma once

#include "param/core/typedparamlist.h"            // base class
#include "param/devices/networkinterfacerecord.h" // element class

namespace hmi {
namespace param {

// The network interfaces of a device record.
class NetworkInterfaceList : public TypedParamList<NetworkInterfaceRecord>
{
    HMI_PARAM_TYPE(NetworkInterfaceList, TypedParamList<NetworkInterfaceRecord>)

public:
    NetworkInterfaceList(Param *parent, const QString &name);
};

} // namespace param
} // namespace hmi
