#pragma once

#include "config/scan/raypathsolver.h"
#include "config/scan/raypathstart.h"
#include "config/scan/scanrecord.h"

#include "support/pointtypes.h"

#include <cmath>
#include <vector>

// The receive side of one beam: where it enters the part and a point
// further along it.
struct Ray
{
    Point3D start;
    Point3D towards;
};

// Gives the rays as beams, the transmit side a copy of the receive side.
class RaySolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (const Ray &ray : rays) {
            BeamRecord beam;
            for (int k = 0; k < 3; ++k) {
                beam.receive.startPoint[k] = ray.start[k];
                beam.receive.endPoint[k] = ray.towards[k];
            }
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }

    std::vector<Ray> rays;
};

// Beams from one entry point at the angles (radians from +z towards +x).
inline std::vector<Ray> sectorRays(const std::vector<double> &angles)
{
    std::vector<Ray> rays;
    for (double angle : angles)
        rays.push_back({Point3D(0, 0, 0), Point3D(std::sin(angle), 0, std::cos(angle))});
    return rays;
}
