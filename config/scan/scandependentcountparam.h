#pragma once

#include "param/catalogue/catalogueparents.h"

class ScanConfig;

// A count of a scan that follows the scan's sampling: bound to its scan
// configuration, never above its fixed limit; the device-limited variant
// also follows the instrument's sub-sampling.
class ScanDependentCountParam : public ComputedCountLeaf
{
    HMI_PARAM_TYPE(ScanDependentCountParam, ComputedCountLeaf)

public:
    static constexpr unsigned limit = 8192;

    ScanDependentCountParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan, bool limitedByDevice);
    ~ScanDependentCountParam() override;

    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    QString translatedSecondText() const override;

    // Unbounded unless limited by the device: then the instrument's sample
    // limit of single-element (kinds 2 and 3) or multi-element scans, the
    // fixed limit where the instrument gives none.
    unsigned int maximum() const override;

    ScanConfig *scan() const { return m_scan; }
    bool limitedByDevice() const { return m_limitedByDevice; }

protected:
    // The manual count while it is set; else the samples over the round trip
    // of the scan's range at its sampling rate and velocity, one in every
    // effective sub-sampling factor when limited by the device. False, with
    // a count of 0, while the rate, the velocity or the factor is 0.
    bool recompute() override;

private:
    ScanConfig *m_scan;
    bool m_limitedByDevice;
};

// The FMC structure's count of aligned samples.
class FmcAlignedSampleCount : public ScanDependentCountParam
{
    HMI_PARAM_TYPE(FmcAlignedSampleCount, ScanDependentCountParam)

public:
    using ScanDependentCountParam::ScanDependentCountParam;
    ~FmcAlignedSampleCount() override;

    QString elementTypeName() const override { return typeName(); }
};
