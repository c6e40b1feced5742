/*
 * Answers what the encoders ask about their surroundings by walking the parameter tree, up through
 * the parents or along the scan list.
 */
#include "config/encoders/encodersscanqueries.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"

#include "param/enums/scankind.h"

namespace encodersscanqueries {

ConfigRoot *enclosingConfigRoot(const hmi::param::Param *node)
{
    for (const hmi::param::Param *n = node; n; n = n->parentParam()) {
        // The walk ends at the nearest node of this kind, even if the cast then gives null.
        if (n->kind() == hmi::param::Param::ConfigRootKind)
            return dynamic_cast<ConfigRoot *>(const_cast<hmi::param::Param *>(n));
    }
    return nullptr;
}

bool anyScanOfKindSix(const ConfigRoot &configuration)
{
    const ScanList *scans = configuration.scans();
    if (!scans)
        return false;
    for (const KindTaggedNode *scan : scans->childListOf()) {
        if (scan->scanKind() == ScanTypeOmegaKind)
            return true;
    }
    return false;
}

} // namespace encodersscanqueries
