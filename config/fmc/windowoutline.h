#pragma once

#include "param/values/groupnodetypes.h" // base class

#include <QVector>

class FmcScanParams;

// The outline of an FMC scan's window in the region of interest, in the
// coordinates of the transmitting probe's wedge: the window's index extent
// carried from the probe's position on the part into the wedge, its depth
// extent as it stands, both cut at the region's far ends; five points that
// close the outline. It follows the window, the region's far ends and the
// probe references, and through them the probe's position and wedge. A
// refused transaction leaves it dirty, as it does every group node.
class WindowOutline : public hmi::param::GroupNodeTypeK
{
    Q_OBJECT

public:
    WindowOutline(hmi::param::Param *parent, const QString &name, FmcScanParams *scan);
    ~WindowOutline() override;

    // Empty while the transmitting probe has no wedge or no position group:
    // there is nothing to outline, and the scan stays valid.
    bool compute() override;
    // Always: the outline adds no rule of its own, its inputs are judged
    // where they stand. While one of them is invalid it keeps its points.
    bool isValid(QString *message = nullptr) override;

    // Brought up to date first.
    QVector<Point2D> points();

    // The paths, from a probe, of what places its wedge and its position.
    static const QList<QStringList> &probePaths();

private:
    FmcScanParams *m_scan;
};
