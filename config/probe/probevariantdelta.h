#pragma once

#include "config/registeredtypes.h" // base class

// A conventional probe with a single element that works in the second
// mode: the probe of kind 4.
class ProbeVariantDelta : public ProbeVariantGamma
{
    HMI_PARAM_TYPE(ProbeVariantDelta, ProbeVariantGamma)

public:
    ProbeVariantDelta(hmi::param::Param *parent, const QString &name);
    ~ProbeVariantDelta() override;
    QString elementTypeName() const override { return typeName(); }
    int probeKind() const override { return DeltaProbeKind; }
};
