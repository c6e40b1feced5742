#pragma once

#include "config/scantypes/transformsettingsgroup.h" // base class

class ScanSubgroupDelta;

// The parameter structure of the scans of kind 6: the transform settings
// with one sub-group. The beam count also follows the transform setting, the
// count of usable transmitting elements and the count of elements fired at
// once. Its scan record carries the bounded count and its bound.
class ScanTypeOmegaParams : public TransformSettingsGroup
{
public:
    explicit ScanTypeOmegaParams(KindTaggedNode *element);
    ~ScanTypeOmegaParams() override;

    ScanSubgroupDelta *omegaSubgroup() const { return m_subgroup; }

    // The extended record, then the bound and the bounded count; false, with
    // the two fields as they were, while the record or the bound is invalid.
    bool fillScanRecord(ScanRecord &record) override;
    using ScanConfig::fillScanRecord;

private:
    ScanSubgroupDelta *m_subgroup;
};
