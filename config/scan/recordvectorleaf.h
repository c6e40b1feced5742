#pragma once

#include "config/scan/recordholders.h" // base class

class ScanConfig;

// The law records of a scan's beams (its lawRecordTable), one per beam
// record, made by the installed law computation from the beams and the
// scan's probe pair: from the elements each beam uses for TFM and FMC
// scans, from the laws of the imported sequence while one is imported, and
// from the beams' paths otherwise. Emptied at every computation, so a
// failed one leaves none; none either while no law computation is
// installed, the beams could not be computed, or a probe cannot be found or
// has no wedge.
class RecordVectorLeaf : public GroupNodeLawRecords
{
    HMI_PARAM_TYPE(RecordVectorLeaf, GroupNodeLawRecords)

public:
    // Follows the beam records and the sound velocity; the scan adds its
    // imported sequence.
    RecordVectorLeaf(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~RecordVectorLeaf() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override;

    // Brought up to date first.
    LawRecords lawRecords();

private:
    bool buildLawRecords();

    ScanConfig *m_scan;
};
