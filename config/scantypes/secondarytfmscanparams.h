#pragma once

#include "config/scantypes/transformsettingsgroup.h" // base class

class ScanSubgroupAlpha;
class SecondaryTfmFlag;
class SecondaryTfmFocalCopy;
class SecondaryTfmValueLeaf;
class TfmConfig;

// The parameter structure of the secondary TFM scans: the transform
// settings with two switches, a copy of the focal distance, a setting that
// needs two elements fired at once, a sub-group and the scan's TFM settings.
// The beam count also follows the count of elements fired at once and the
// transform setting.
class SecondaryTfmScanParams : public TransformSettingsGroup
{
public:
    // The scan record carries the secondary setting in these units.
    static constexpr double recordFactor = 1.0;
    static constexpr double recordDivisor = 1000.0;

    explicit SecondaryTfmScanParams(KindTaggedNode *element);
    // The TFM settings first, then the other members, last first.
    ~SecondaryTfmScanParams() override;

    // The extended record, then the focal copy, the scaled setting, the
    // element count and the transform setting; false, leaving these unwritten,
    // while the extended record, the setting or the element count is invalid.
    bool fillScanRecord(ScanRecord &record) override;
    using ScanConfig::fillScanRecord;

    SecondaryTfmFlag *secondaryFlagA() const { return m_flagA; }
    SecondaryTfmFlag *secondaryFlagB() const { return m_flagB; }
    SecondaryTfmFocalCopy *focalDistanceCopy() const { return m_focalCopy; }
    SecondaryTfmValueLeaf *secondaryValue() const { return m_value; }
    ScanSubgroupAlpha *secondarySubgroup() const { return m_subgroup; }
    TfmConfig *secondaryTfm() const { return m_tfm; }
    // The count of elements fired at once, which the setting follows.
    hmi::param::Leaf *elementCount() const { return m_elementCount; }

private:
    hmi::param::Leaf *m_elementCount;
    SecondaryTfmFlag *m_flagA;
    SecondaryTfmFlag *m_flagB;
    SecondaryTfmFocalCopy *m_focalCopy;
    SecondaryTfmValueLeaf *m_value;
    ScanSubgroupAlpha *m_subgroup;
    TfmConfig *m_tfm;
};
