/*
 * Adds to the base leaf's watches a second set below the hardware-profile reference, whose paths
 * differ only in the section name that phasedArray selects.
 */
#include "param/values/configboundcomputedleafa.h"

#include "param/core/paramlocker.h"

namespace hmi {
namespace param {

namespace {

QList<QStringList> probeLimitPaths(const QString &section)
{
    // For the section PA the paths are PA/probe/elementMax, PA/probe/pins and PA/probe/voltage.
    const QString group = QStringLiteral("probe");
    return {{section, group, QStringLiteral("elementMax")},
            {section, group, QStringLiteral("pins")},
            {section, group, QStringLiteral("voltage")}};
}

} // namespace

const QList<QStringList> &ConfigBoundComputedLeafA::phasedArrayPaths()
{
    static const QList<QStringList> paths = probeLimitPaths(QStringLiteral("PA"));
    return paths;
}

const QList<QStringList> &ConfigBoundComputedLeafA::conventionalPaths()
{
    static const QList<QStringList> paths = probeLimitPaths(QStringLiteral("conventional"));
    return paths;
}

ConfigBoundComputedLeafA::ConfigBoundComputedLeafA(Param *parent, const QString &name,
                                                   ConfigBoundComputedLeafSource *source, bool phasedArray)
    : ConfigBoundComputedLeaf(parent, name, source)
{
    ParamLocker locker;
    // If profileReference throws, the base part is already complete, so its destructor still runs
    // and ends the probe watch.
    watchBelow(profileReference(), phasedArray ? phasedArrayPaths() : conventionalPaths());
}

} // namespace param
} // namespace hmi
