#pragma once

#include "param/catalogue/scanentries.h"

class KindTaggedNode;

// The parameter structure of one scan, embedded in its scan element: its
// members are children of the element. The focal-law count is one per beam
// record, one for the kinds that fire a single beam.
class ScanConfig
{
public:
#define QUILLON_SCAN_MEMBER(Name, Parent, members) QUILLON_NESTED_CATALOGUE_CLASS(ScanConfig, Name, Parent, members)
    QUILLON_SCAN_ENTRIES(QUILLON_SCAN_MEMBER)
#undef QUILLON_SCAN_MEMBER

    // Builds the members under the element, which must outlive them.
    explicit ScanConfig(KindTaggedNode *element);
    virtual ~ScanConfig();

    ScanConfig(const ScanConfig &) = delete;
    ScanConfig &operator=(const ScanConfig &) = delete;

    ComputedScanKind *scanKind() const { return m_scanKind; }
    FocalLawCount *focalLawCount() const { return m_focalLawCount; }
    ScanStartValue *scanStartValue() const { return m_scanStart; }
    ScanBoundDoubleParam *scanExtentValue() const { return m_scanExtent; }
    hmi::param::Param *beamRecords() const { return m_beamRecords; }
    KindTaggedNode *element() const { return m_element; }

private:
    KindTaggedNode *m_element;
    hmi::param::Param *m_beamRecords;
    ComputedScanKind *m_scanKind;
    FocalLawCount *m_focalLawCount;
    ScanStartValue *m_scanStart;
    ScanBoundDoubleParam *m_scanExtent;
};
