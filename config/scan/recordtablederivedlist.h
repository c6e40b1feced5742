#pragma once

#include "config/scan/scancomputednode.h" // base class

#include "support/pathpolyline.h" // the polylines are held by value

class PartConfig;
class ProbeConfig;
class ScanConfig;

// The sound-path polylines of a scan's beams on one side (its
// pathPolylinesTx, selector 0, and pathPolylinesRx, selector 1), one per
// beam record: each beam's path from its start towards its end over the
// scan's stop path, traced through the part's surfaces, in the coordinates
// of the side's wedge with the 3D scene's axes. A full-matrix-capture scan
// has instead one vertical line per column of its region of interest. They
// follow the beam records, the range, the encoders' set-up and index axis,
// the part and the preferences' path segments. The paths are drawing data,
// computed when read: they take no part in the scan's validity. An empty
// record table gives no polylines and leaves the list dirty.
class RecordTableDerivedList : public ScanComputedNode
{
    HMI_PARAM_TYPE(RecordTableDerivedList, ScanComputedNode)

public:
    enum Side {
        TransmitSide = 0,
        ReceiveSide = 1
    };

    RecordTableDerivedList(hmi::param::Param *parent, const QString &name, ScanConfig *scan, Side selector);
    ~RecordTableDerivedList() override;

    QString elementTypeName() const override { return typeName(); }
    Side selector() const { return m_selector; }
    // Valid without being computed: a scan whose paths cannot be drawn
    // (no records, a probe without a wedge) is still a valid scan.
    bool isValid(QString *message = nullptr) override;

    // Throws as the probe reference does when the side's probe does not
    // resolve, and HException when the probe has no wedge.
    bool compute() override;
    // The polylines of the last computation; the caller brings the list up
    // to date first.
    const QVector<PathPolyline> &polylines() const { return m_polylines; }

    // The full-matrix-capture paths: for every column of the region of
    // interest the vertical segment from its least to its greatest depth,
    // two points each, appended to the result. Nothing for a scan that is
    // not of the FMC structure.
    void buildFmcPolylines(QVector<PathPolyline> &result, ProbeConfig *probe, PathPolyline &buffer, PartConfig *part);

private:
    ProbeConfig *sideProbe() const;

    Side m_selector;
    ScanConfig *m_scan;
    QVector<PathPolyline> m_polylines;
    PathPolyline m_buffer;
};
