#pragma once

#include "config/scantypes/transformsettingsgroup.h" // base class

class ScanSubgroupDelta;

// The parameter structure of the scans of kind 6: the transform settings
// with one sub-group. The beam count also follows the transform setting, the
// count of usable transmitting elements and the count of elements fired at
// once.
class ScanTypeOmegaParams : public TransformSettingsGroup
{
public:
    explicit ScanTypeOmegaParams(KindTaggedNode *element);
    ~ScanTypeOmegaParams() override;

    ScanSubgroupDelta *omegaSubgroup() const { return m_subgroup; }

private:
    ScanSubgroupDelta *m_subgroup;
};
