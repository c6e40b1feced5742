#pragma once

#include "config/wedge/wedgeparams.h" // base class

// The inclined wedge of a probe, the wedge of type 1: its cut and roof
// angles tilt the probe. It starts with the shear wave mode and completes
// the geometry record with its back height and angles. Documents that name
// the wedge structure's own type read into it.
class WedgeVariantBeta : public WedgeParams
{
    HMI_PARAM_TYPE(WedgeVariantBeta, WedgeParams)

public:
    WedgeVariantBeta(hmi::param::Param *parent, const QString &name);
    ~WedgeVariantBeta() override;

    QString elementTypeName() const override { return typeName(); }
    // Also false, after the base record, at the first of the back height,
    // the cut angle and the roof angle that is not valid; what was filled
    // before stays.
    bool fillGeometryRecord(WedgeGeometryRecord &record) override;
};
