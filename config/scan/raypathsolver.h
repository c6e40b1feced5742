#pragma once

#include "config/scan/beamrecord.h" // BeamRecords

class ScanConfig;
struct ScanRecord;

// The outcome of one ray-path computation: a status code (0 when solved), a
// detail and an extra value, as the computations report them.
struct RayPathStatus
{
    int code = 0;
    int detail = 0;
    int extra = 0;
};

// The ray-path computation that turns a scan's record into its beam records.
// The computations install one for the whole process; until one is
// installed, beam record tables report RayPathSolver::kUnavailable.
class RayPathSolver
{
public:
    // The status of a table computed while no solver is installed.
    static constexpr int kUnavailable = -1;

    virtual ~RayPathSolver();

    // Appends one record per beam. originStarts: both sides start at the
    // origin instead of the probes' wedges; sameProbe: both sides use the
    // transmitting probe.
    virtual RayPathStatus solve(const ScanRecord &record, bool originStarts, bool sameProbe, BeamRecords &records,
                                bool flag) = 0;

    // Not owned; null uninstalls. The installed one, or null.
    static void install(RayPathSolver *solver);
    static RayPathSolver *installed();
};
