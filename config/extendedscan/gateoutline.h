#pragma once

#include "config/extendedscan/beamgeometry.h" // the outline held by value
#include "config/extendedscan/gatemode.h"

#include "param/core/computedparam.h" // base class
#include "param/core/typepath.h"

#include <QPointer>

class ExtendedScanContext;
class GateBeamCount;
class GateFirstBeam;
class GateRequestedValue;

// The closed outline of a calibration gate in the cross-section, for the
// views that draw it: where the gate's beams cross its start and its end,
// near points in beam order and far points back, closed by the first point
// again. Beams whose two points coincide drop out. While the gate cannot be
// worked out (an input without a value, no beam of the gate in the scan's
// geometry) the outline keeps its last points and is not current; it does
// not refuse the transaction for that, so that a scan without beams can
// still be edited.
class GateOutline : public hmi::param::ComputedParam
{
    Q_OBJECT
    HMI_PARAM_TYPE(GateOutline, hmi::param::ComputedParam)

public:
    // Points closer than this in both coordinates coincide.
    static constexpr double coincidence = 1e-6;

    GateOutline(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan, GateBeamPolicy policy,
                hmi::param::Leaf *modeSource, GateRequestedValue *start, GateRequestedValue *range,
                GateFirstBeam *firstBeam, GateBeamCount *beamCount);
    ~GateOutline() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override;

    // Brought up to date first.
    GatePoints points();
    // Whether the points were worked out from the inputs as they stand.
    bool isCurrent();

    // The beams of the gate: one line per beam from the first one on, or,
    // for a gate of one beam, that beam moved by half its width to either
    // side; beams that start at (0, 0) have none.
    static BeamSegments beamSegments(const BeamGeometryList &beams, int firstBeam, int beamCount);

private:
    bool computeOutline();

    const ExtendedScanContext *m_scan;
    const GateBeamPolicy m_policy;
    QPointer<hmi::param::Leaf> m_modeSource;
    GateRequestedValue *m_start;
    GateRequestedValue *m_range;
    GateFirstBeam *m_firstBeam;
    GateBeamCount *m_beamCount;
    GatePoints m_points;
    bool m_current = false;
};
