#pragma once

#include "param/core/typedparamlist.h"  // base class
#include "param/devices/devicerecord.h" // element class

namespace hmi {
namespace param {

// The root's child "dev": the device records, the first of which describes
// the local machine. Building it starts the device worker thread and
// publishes the hardware layer's objects into the local record; changes
// below it are committed without validation.
class DeviceList : public TypedParamList<DeviceRecord>
{
    HMI_PARAM_TYPE(DeviceList, TypedParamList<DeviceRecord>)

public:
    DeviceList(Param *parent, const QString &name);
};

namespace ParamSys {

// Under the lock, builds the one device list under the parent.
void createDeviceList(Param *parent, const QString &name);
// Under the lock, deletes the device list with its records; the worker
// thread keeps running (stopDeviceWorker ends it).
void destroyDeviceList();
// The local device record. Throws ParamException (code 2) when there is no
// device list.
DeviceRecord *localDevice();

} // namespace ParamSys
} // namespace param
} // namespace hmi
