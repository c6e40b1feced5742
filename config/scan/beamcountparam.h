#pragma once

#include "config/scan/scanconfig.h" // base class

// The number of beams of a scan: one for the single-element kinds 2 and 3,
// otherwise one per beam record. Its maximum is the instrument's beam limit,
// or 16384 for kinds 4 and 5. Its inputs follow the kind.
class BeamCountParam : public ScanConfig::FocalLawCount
{
    HMI_PARAM_TYPE(BeamCountParam, ScanConfig::FocalLawCount)

public:
    static constexpr int kMatrixBeamLimit = 16384;
    static constexpr unsigned int kDefaultBeamLimit = 1024;

    BeamCountParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan, hmi::param::Param *records,
                   hmi::param::Param *usableElementCountTx, hmi::param::Param *activatedElements);
    ~BeamCountParam() override;

    QString elementTypeName() const override { return typeName(); }
    int maximum() const override;

    // A change of the kind refreshes the inputs; every change makes the
    // count dirty.
    void watchedParamChanged(hmi::param::Param *source) override;
    // Adds the inputs of the current kind that the count lacks.
    void refreshInputs();

protected:
    bool recompute() override;

private:
    ScanConfig *m_scan;
    hmi::param::Param *m_records;
    hmi::param::Param *m_usableElementCountTx;
    hmi::param::Param *m_activatedElements;
};
