#pragma once

#include "config/scan/beamrecord.h"
#include "config/scan/raypathsolver.h"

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

    RayPathStatus solve(const ScanRecord &, bool, bool, BeamRecords &records, bool) override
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

    QVector<Ends> beams;
};
