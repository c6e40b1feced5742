#pragma once

#include "config/scan/scancomputedmember.h" // base class

class ScanConfig;

// The sound-path polylines of a scan's beams on one side (its
// pathPolylinesTx, selector 0, and pathPolylinesRx, selector 1): they
// follow the beam records, the range, the encoders' set-up and index axis,
// the part's radius and thickness and the preferences' path segments. The
// polylines are drawn by the 3D scene, which is not part of the schema yet:
// until it is, the list holds none.
class RecordTableDerivedList : public ScanComputedNode
{
    HMI_PARAM_TYPE(RecordTableDerivedList, ScanComputedNode)

public:
    enum Side { TransmitSide = 0, ReceiveSide = 1 };

    RecordTableDerivedList(hmi::param::Param *parent, const QString &name, ScanConfig *scan, Side selector);
    ~RecordTableDerivedList() override;

    QString elementTypeName() const override { return typeName(); }
    Side selector() const { return m_selector; }

private:
    Side m_selector;
    ScanConfig *m_scan;
};
