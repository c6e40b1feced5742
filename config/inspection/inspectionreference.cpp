#include "config/inspection/inspectionreference.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"

#include "config/configroot.h"

hmi::param::Param *resolveInspectionReference(const hmi::param::Param *node)
{
    return ConfigRoot::find(node)->inspection()->hardwareProfile()->target();
}
