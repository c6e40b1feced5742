#include "param/devices/devicesettingsrecordlist.h"

#include "param/values/boolvalueleaf.h"

namespace hmi {
namespace param {

DeviceSettingsRecordList::DeviceSettingsRecordList(Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
}

DeviceSettingsRecord *DeviceSettingsRecordList::firstRecord() const
{
    return static_cast<DeviceSettingsRecord *>(childAt(0));
}

DeviceSettingsRecord *DeviceSettingsRecordList::secondRecord() const
{
    return static_cast<DeviceSettingsRecord *>(childAt(1));
}

DeviceSettingsRecord *DeviceSettingsRecordList::thirdRecord() const
{
    return static_cast<DeviceSettingsRecord *>(childAt(2));
}

bool DeviceSettingsRecordList::isFirstRecordActive() const
{
    ParamLocker locker;
    return firstRecord()->active()->value();
}

} // namespace param
} // namespace hmi
