#pragma once

#include "networkinterfacerecord.h" // element class
#include "typedparamlist.h"         // base class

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
