#pragma once

#include "config/scan/raypathsolver.h"

// A ray-path solver of straight columns: beam i enters at x = spacing * i and
// runs straight down to the depth.
class ColumnsSolver : public RayPathSolver
{
public:
    static constexpr int columns = 4;
    static constexpr double depth = 20.0;

    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int i = 0; i < columns; ++i) {
            BeamRecord beam;
            beam.receive.startPoint[0] = spacing * i;
            beam.receive.endPoint[0] = spacing * i;
            beam.receive.endPoint[2] = depth;
            records.append(beam);
        }
        return RayPathStatus();
    }

    double spacing = 2.0;
};
