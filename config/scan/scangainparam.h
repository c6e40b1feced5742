#pragma once

#include "config/scan/scanconfig.h" // the catalogue class it completes

// The scan's gain. Its maximum is not its own: it is the maximum of the
// member the scan makes just before it (the reference gain), asked at each
// call; without that member, the catalogue's.
class ScanConfig::ScanGainParam : public ScanConfig::ScanGainValue
{
    HMI_PARAM_TYPE(ScanGainParam, ScanConfig::ScanGainValue)

public:
    // The adopted member may be null; it outlives the gain.
    ScanGainParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *adopted = nullptr);
    ~ScanGainParam() override;

    QString elementTypeName() const override { return typeName(); }
    double maximum() const override;

private:
    hmi::param::Leaf *m_adopted;
};
