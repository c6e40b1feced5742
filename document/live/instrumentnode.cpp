#include "document/live/instrumentnode.h"

#include "config/configroot.h"
#include "config/inspection/hardwareprofile.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/enums/hardwareentrykind.h"

namespace InstrumentNode {

hmi::param::Param *designatedBy(ConfigRoot &config)
{
    hmi::param::ParamLocker locker;
    HardwareProfileRef *reference = config.inspection()->hardwareProfile();
    if (reference->value().isEmpty())
        return nullptr;
    try {
        return reference->target();
    } catch (const hmi::param::ParamException &) {
        return nullptr;
    }
}

bool isPassive(const hmi::param::Param &node)
{
    hmi::param::ParamLocker locker;
    return hardwareprofile::stateWord(&node) == OtherEntryKind;
}

} // namespace InstrumentNode
