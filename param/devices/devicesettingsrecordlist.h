#pragma once

#include "param/core/typedparamlist.h"          // base class
#include "param/devices/devicesettingsrecord.h" // element class

namespace hmi {
namespace param {

// The settings records of a device record; the first three have fixed roles.
class DeviceSettingsRecordList : public TypedParamList<DeviceSettingsRecord>
{
    HMI_PARAM_TYPE(DeviceSettingsRecordList, TypedParamList<DeviceSettingsRecord>)

public:
    DeviceSettingsRecordList(Param *parent, const QString &name);

    // The records at index 0, 1 and 2; each throws ParamException when the
    // list is shorter and ParamTypeException when a file put another class
    // there.
    DeviceSettingsRecord *firstRecord() const;
    DeviceSettingsRecord *secondRecord() const;
    DeviceSettingsRecord *thirdRecord() const;
    // The active flag of the first record, read under the lock.
    bool isFirstRecordActive() const;
};

} // namespace param
} // namespace hmi
