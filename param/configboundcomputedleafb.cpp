/*
 * Makes a computed leaf watch two pulse paths below its profile reference and depend on one
 * further input of its source.
 */
#include "configboundcomputedleafb.h"

#include "configboundcomputedleafsource.h"
#include "paramlocker.h"

namespace hmi {
namespace param {

const QList<QStringList> &ConfigBoundComputedLeafB::pulsePaths()
{
    static const QList<QStringList> paths{
        { QStringLiteral("PA"), QStringLiteral("probe"), QStringLiteral("pulseMax") },
        { QStringLiteral("PA"), QStringLiteral("probe"), QStringLiteral("pulseWidth") }
    };
    return paths;
}

// The source must not be null. The base class is constructed first, so profileReference() can be
// called in the body.
ConfigBoundComputedLeafB::ConfigBoundComputedLeafB(Param *parent, const QString &name,
                                                   ConfigBoundComputedLeafSource *source)
    : ConfigBoundComputedLeaf(parent, name, source)
{
    ParamLocker locker;
    watchBelow(profileReference(), pulsePaths());
    addDependency(source->configBoundExtraInput());
}

} // namespace param
} // namespace hmi
