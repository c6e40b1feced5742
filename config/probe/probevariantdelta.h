#pragma once

#include "config/registeredtypes.h" // base class

// A conventional probe with a single element that works in the second
// mode: the probe of kind 4. Its element is square: the size across
// follows the size along.
class ProbeVariantDelta : public ProbeVariantGamma
{
    HMI_PARAM_TYPE(ProbeVariantDelta, ProbeVariantGamma)

public:
    // Sizes closer than this are equal.
    static constexpr double sizeTolerance = 1e-9;

    ProbeVariantDelta(hmi::param::Param *parent, const QString &name);
    ~ProbeVariantDelta() override;
    QString elementTypeName() const override { return typeName(); }
    int probeKind() const override { return DeltaProbeKind; }
    // Brings the size across onto the size along, unless another transaction
    // holds it, then passes the change on.
    void watchedParamChanged(hmi::param::Param *source) override;
};
