#pragma once

#include "config/scan/scancomputednode.h" // base class

#include "support/pointtypes.h"     // the corners are held by value
#include "support/profilesegment.h" // BeamProfile

#include <QPointer>
#include <QVector>

class ProbeDependentArrayParam;
class ScanConfig;

// The area of the part that each beam of a scan covers (its
// recordQuadrilaterals): one quadrilateral per segment of the beam geometry
// table, in beam order, bounded by the segment's two boundary rays and by
// the two lines across its axis through its near and its far point, with
// the near corners drawn a margin towards the probe and the far ones a
// margin away. The boundary ray met first is the start ray while the beams
// run towards growing x, else the end ray. A beam whose lines do not cross
// (parallel ones) gets an empty quadrilateral, logged once per computation,
// so that the list always holds one entry per beam.
class ProfileQuadrilaterals : public ScanComputedNode
{
    HMI_PARAM_TYPE(ProfileQuadrilaterals, ScanComputedNode)

public:
    // Corners in (x, z): near on the first ray, near on the second, far on
    // the second, far on the first.
    using Quadrilateral = QVector<Point2D>;
    // How far, in millimetres, the corners lie beyond the near and far lines.
    static constexpr double kMargin = 0.5;

    // Follows the table and the scan's kind; both outlive the node.
    ProfileQuadrilaterals(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                          ProbeDependentArrayParam *table);
    ~ProfileQuadrilaterals() override;

    QString elementTypeName() const override { return typeName(); }
    // Fails, with the table's reason, while the table cannot be computed.
    bool compute() override;
    // Valid as the table is: drawing data, which takes no part in the
    // scan's validity of its own.
    bool isValid(QString *message = nullptr) override;
    // The quadrilaterals of the last computation; the caller brings the
    // node up to date first.
    const QVector<Quadrilateral> &quadrilaterals() const { return m_quadrilaterals; }

    // The quadrilateral of one segment; empty when two of its lines do not
    // cross. The near ray is the start ray when startFirst.
    static Quadrilateral quadrilateralOf(const ProfileSegment &segment, bool startFirst, bool beamScan);
    // The quadrilaterals of a profile, one per segment; the beams without
    // one are logged in one line that begins with the path.
    static QVector<Quadrilateral> quadrilateralsOf(const BeamProfile &profile, bool beamScan, const QString &path);

private:
    ScanConfig *m_scan;
    // Guarded: the scan deletes its table before the rest of its members.
    QPointer<ProbeDependentArrayParam> m_table;
    QVector<Quadrilateral> m_quadrilaterals;
};
