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
    // The share of the probe's footprint, or of the wedge's width, at which
    // the probe's centre lies.
    static constexpr double centreShare = 0.5;
    // Where the probe places itself by its footprint: its centre on the
    // inclined face, turned by the cut and the roof angles, lifted by the
    // back height and projected along the face onto the part. Otherwise at
    // the wedge's end, half across it.
    bool probeCentrePoint(Point3D &point) const override;
    // Also false, after the base record, at the first of the back height,
    // the cut angle and the roof angle that is not valid; what was filled
    // before stays.
    bool fillGeometryRecord(WedgeGeometryRecord &record) override;
};
