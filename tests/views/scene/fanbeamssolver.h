#pragma once

// The view tests' data file with its beams spread as a fan: beam b leaves
// the probe point at kFanAngles[b] degrees towards the data file's depth.
#include "../viewdatafile.h"

#include "config/scan/beamrecord.h"
#include "config/scan/raypathsolver.h"

#include <cmath>

namespace scenefan {

constexpr double kFanAngles[viewdatafile::kBeams] = {-30.0, -10.0, 10.0, 30.0};
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Every beam from the origin at its angle to the depth of the data file.
class FanBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int b = 0; b < beamCount; ++b) {
            const double angle = kFanAngles[b] * kDegree;
            BeamRecord beam;
            beam.receive.endPoint[0] = viewdatafile::kBeamDepth * std::tan(angle);
            beam.receive.endPoint[2] = viewdatafile::kBeamDepth;
            beam.receive.setPosition(b);
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }
    int beamCount = viewdatafile::kBeams;
};

} // namespace scenefan
