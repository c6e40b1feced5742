#pragma once

#include "config/scan/beamrecord.h"    // BeamRecords
#include "config/scan/focallawcodes.h" // the codes

class ScanConfig;
struct RayPathStart;
struct ScanRecord;

// The outcome of one ray-path computation: a status code (Success when
// solved), a detail and an extra value, as the computations report them.
struct RayPathStatus : FocalLawCodes
{
    // The code of a table computed while no solver is installed.
    enum Availability : int {
        Unavailable = -1,
    };

    constexpr RayPathStatus() = default;
    constexpr RayPathStatus(int code, int detail, int extra)
        : code(code)
        , detail(detail)
        , extra(extra)
    {
    }

    int code = Success;
    int detail = 0;
    int extra = 0;
};

// The ray-path computation that turns a scan's record into its beam records.
// The computations install one for the whole process; until one is
// installed, beam record tables report RayPathStatus::Unavailable.
class RayPathSolver
{
public:
    virtual ~RayPathSolver();

    // Appends one record per beam, from the scan's record and the two
    // sides' starts. originStarts: both sides start at the origin instead
    // of the probes' wedges, and the starts' placements are zero; sameProbe:
    // both sides use the transmitting probe.
    virtual RayPathStatus solve(const ScanRecord &record, const RayPathStart &transmitter, const RayPathStart &receiver,
                                bool originStarts, bool sameProbe, BeamRecords &records, bool flag) = 0;

    // Not owned; null uninstalls. The installed one, or null.
    static void install(RayPathSolver *solver);
    static RayPathSolver *installed();
};
