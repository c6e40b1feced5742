#include "param/devices/devicesettingsrecordlist.h"

#include "param/core/typedchildat.h"
#include "param/values/boolvalueleaf.h"

namespace hmi {
namespace param {

DeviceSettingsRecordList::DeviceSettingsRecordList(Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
}

DeviceSettingsRecord *DeviceSettingsRecordList::firstRecord() const
{
    return typedChildAt<DeviceSettingsRecord>(this, 0);
}

DeviceSettingsRecord *DeviceSettingsRecordList::secondRecord() const
{
    return typedChildAt<DeviceSettingsRecord>(this, 1);
}

DeviceSettingsRecord *DeviceSettingsRecordList::thirdRecord() const
{
    return typedChildAt<DeviceSettingsRecord>(this, 2);
}

bool DeviceSettingsRecordList::isFirstRecordActive() const
{
    ParamLocker locker;
    return firstRecord()->active()->value();
}

} // namespace param
} // namespace hmi
