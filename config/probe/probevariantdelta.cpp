#include "config/probe/probevariantdelta.h"

#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"

ProbeVariantDelta::ProbeVariantDelta(hmi::param::Param *parent, const QString &name)
    : ProbeVariantGamma(parent, name)
{
    hmi::param::ParamLocker locker;
    hmi::param::typedChild<ProbeConfig::Mode>(this, QStringLiteral("mode"))->setValue(static_cast<ThreeWayChoiceO>(1));
}

ProbeVariantDelta::~ProbeVariantDelta() = default;
