#include "param/devices/hardwareentrylist.h"

#include "param/enums/hardwareentrykind.h"

namespace hmi {
namespace param {

HardwareEntryList::HardwareEntryList(Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, ParamList::NoLimit)
{
}

HardwareEntry *HardwareEntryList::entryOfKindOne()
{
    ParamLocker locker;
    for (Param *child : children()) {
        auto *entry = dynamic_cast<HardwareEntry *>(child);
        if (entry && entry->entryKind().value() == SimulatorEntryKind)
            return entry;
    }
    return dynamic_cast<HardwareEntry *>(childAt(0));
}

} // namespace param
} // namespace hmi
