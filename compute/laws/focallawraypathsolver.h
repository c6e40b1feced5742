#pragma once

#include "config/scan/raypathsolver.h" // base class

// The ray paths of a scan by its focal laws: the scan's record and the two
// sides' starts become the beam-set parameters and the probe descriptions,
// the probes are placed and the laws computed, and each law becomes one
// beam record. A computation that fails appends no record; its status
// tells why (code 25 keeps a thrown integer as its detail). Stateless, so
// one serves every thread.
class FocalLawRayPathSolver : public RayPathSolver
{
public:
    // flag: linear scans take probes of the kind they otherwise refuse.
    RayPathStatus solve(const ScanRecord &record, const RayPathStart &transmitter, const RayPathStart &receiver,
                        bool originStarts, bool sameProbe, BeamRecords &records, bool flag) override;
};
