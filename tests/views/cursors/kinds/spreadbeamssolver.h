#pragma once

#include "config/configroot.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/beamrecord.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/computedparam.h"
#include "param/core/paramlocker.h"
#include "tests/common/probewedge.h"

#include "config/scan/fixedbeamssolver.h" // the scoped solver it installs

#include <QVector>

// A ray-path solver that gives the beams the test lays out: where each one
// enters the part and where it ends, in the (x, z) plane, on both sides.
class SpreadBeamsSolver : public RayPathSolver
{
public:
    struct Ends
    {
        double startX;
        double startZ;
        double endX;
        double endZ;
    };

    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int i = 0; i < beams.size(); ++i) {
            BeamRecord beam;
            for (int column : {0, 1}) {
                BeamRecordHalf &side = beam.column(column);
                side.startPoint[0] = beams[i].startX;
                side.startPoint[2] = beams[i].startZ;
                side.endPoint[0] = beams[i].endX;
                side.endPoint[2] = beams[i].endZ;
                side.setPosition(i);
            }
            records.append(beam);
        }
        return RayPathStatus();
    }

    // A scan of these beams in the configuration, a beam scan unless the
    // type is named, on its first probe, which gets a wedge (through which
    // the points' coordinates are read) when it has none; the probe is made
    // when there is none.
    static KindTaggedNode *addScan(ConfigRoot &config, const QString &name, const QVector<Ends> &beams,
                                   const QString &scanType = BeamScan::typeName())
    {
        hmi::param::ParamLocker locker;
        if (config.probes()->childCount() == 0)
            config.probes()->createElement(QStringLiteral("probe"), ProbeConfig::typeName());
        auto *probe = static_cast<ProbeConfig *>(config.probes()->childAt(0));
        setProbeWedgeClass(probe, WedgeParams::typeName());
        SpreadBeamsSolver solver;
        solver.beams = beams;
        const ScopedRayPathSolver installed(&solver);
        auto *scan = static_cast<KindTaggedNode *>(config.scans()->createElement(name, scanType));
        static_cast<hmi::param::ComputedParam *>(scan->scanParameters()->beamRecords())->updateIfNeeded();
        return scan;
    }

    QVector<Ends> beams;
};
