#pragma once

#include "param/values/intvalueleafbravo.h" // base class

class ExtendedScanContext;

// The first beam of a calibration gate. It leaves at least two beams of
// the scan from itself on, and moves back when the scan's beam count
// shrinks below that.
class GateFirstBeam : public hmi::param::IntValueLeafBravo
{
    HMI_PARAM_TYPE(GateFirstBeam, hmi::param::IntValueLeafBravo)

public:
    GateFirstBeam(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan);
    ~GateFirstBeam() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned int maximum() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    const ExtendedScanContext *m_scan;
};
