#pragma once

#include "param/values/configboundcomputedleaf.h" // base class

namespace hmi {
namespace param {

// Depends in addition on two pulse limits of the phased-array section of the
// hardware profile that the leaf's configuration designates, and on the
// source's extra input.
class ConfigBoundComputedLeafB : public ConfigBoundComputedLeaf
{
    HMI_PARAM_TYPE(ConfigBoundComputedLeafB, ConfigBoundComputedLeaf)

public:
    // Throws HException when the leaf has no configuration root above it.
    ConfigBoundComputedLeafB(Param *parent, const QString &name, ConfigBoundComputedLeafSource *source);

    static const QList<QStringList> &pulsePaths();
};

} // namespace param
} // namespace hmi
