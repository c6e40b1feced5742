#pragma once

#include "param/values/configboundcomputedleaf.h" // base class

namespace hmi {
namespace param {

// Depends in addition on three probe limits of the hardware profile that the
// leaf's configuration designates: those of the phased-array section, or
// with phasedArray false those of the conventional one.
class ConfigBoundComputedLeafA : public ConfigBoundComputedLeaf
{
    HMI_PARAM_TYPE(ConfigBoundComputedLeafA, ConfigBoundComputedLeaf)

public:
    // Throws HException when the leaf has no configuration root above it.
    ConfigBoundComputedLeafA(Param *parent, const QString &name, ConfigBoundComputedLeafSource *source,
                             bool phasedArray);

    static const QList<QStringList> &phasedArrayPaths();
    static const QList<QStringList> &conventionalPaths();
};

} // namespace param
} // namespace hmi
