/*
 * Extends the base leaf's inputs with two paths below the hardware-profile reference and one more
 * member of the source.
 */
#include "param/values/configboundcomputedleafb.h"

#include "param/core/paramlocker.h"
#include "param/values/configboundcomputedleafsource.h"

namespace hmi {
namespace param {

const QList<QStringList> &ConfigBoundComputedLeafB::pulsePaths()
{
    static const QList<QStringList> paths{
        {QStringLiteral("PA"), QStringLiteral("probe"), QStringLiteral("pulseMax")},
        {QStringLiteral("PA"), QStringLiteral("probe"), QStringLiteral("pulseWidth")}};
    return paths;
}

ConfigBoundComputedLeafB::ConfigBoundComputedLeafB(Param *parent, const QString &name,
                                                   ConfigBoundComputedLeafSource *source)
    : ConfigBoundComputedLeaf(parent, name, source)
{
    ParamLocker locker;
    watchBelow(profileReference(), pulsePaths());
    // The base constructor throws for a null source, so this line is reached with a non-null one;
    // the call also invalidates the leaf again.
    addDependency(source->configBoundExtraInput());
}

} // namespace param
} // namespace hmi
