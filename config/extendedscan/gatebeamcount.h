#pragma once

#include "param/catalogue/computedleafparamalt.h" // base class

class ExtendedScanContext;
class GateFirstBeam;

// The number of beams of a calibration gate: the count asked for, cut back
// to the beams of the scan from the gate's first beam on.
class GateBeamCount : public hmi::param::ComputedLeafParamAlt<ComputedCountLeaf>
{
    HMI_PARAM_TYPE(GateBeamCount, hmi::param::ComputedLeafParamAlt<ComputedCountLeaf>)

public:
    static constexpr unsigned initialRequest = 1024;

    GateBeamCount(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan,
                  GateFirstBeam *firstBeam);
    ~GateBeamCount() override;

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override;

private:
    const ExtendedScanContext *m_scan;
    GateFirstBeam *m_firstBeam;
};
