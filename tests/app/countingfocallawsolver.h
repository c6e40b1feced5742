#pragma once

#include "compute/laws/focallawraypathsolver.h"

// The program's focal laws, counting how often a table asks for them.
class CountingFocalLawSolver : public FocalLawRayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &record, const RayPathStart &transmitter, const RayPathStart &receiver,
                        bool originStarts, bool sameProbe, BeamRecords &records, bool flag) override
    {
        ++solves;
        return FocalLawRayPathSolver::solve(record, transmitter, receiver, originStarts, sameProbe, records, flag);
    }

    int solves = 0;
};
