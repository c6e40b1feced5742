#pragma once

// The data file's beams solved in reverse: beam b enters at
// x = (kBeams - 1 - b) * kBeamPitch, so that the beams run towards
// decreasing x.
#include "../viewdatafile.h"

#include <algorithm>

class ReversedBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &record, const RayPathStart &transmitter, const RayPathStart &receiver,
                        bool originStarts, bool sameProbe, BeamRecords &records, bool last) override
    {
        viewdatafile::ColumnBeamsSolver().solve(record, transmitter, receiver, originStarts, sameProbe, records, last);
        std::reverse(records.begin(), records.end());
        return RayPathStatus();
    }
};
