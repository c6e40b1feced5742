#pragma once

#include "config/scan/beamrecord.h" // BeamRecords

class ScanConfig;
struct RayPathStart;
struct ScanRecord;

// The outcome of one ray-path computation: a status code (0 when solved), a
// detail and an extra value, as the computations report them.
struct RayPathStatus
{
    // The codes the focal-law computation reports, by their numbers there.
    enum Code : int {
        Unavailable = -1,
        Solved = 0,
        NoEntryPoint = 1,
        WedgeLongerThanCylinderAlongY = 2,
        WedgeWiderThanCylinderAlongX = 3,
        WedgesDoNotFitCurvedSurface = 4,
        ContactSurfacesDiffer = 5,
        LinearArrayWithRows = 6,
        ProjectionSweepCrossesZero = 8,
        TooManyElementsInRange = 9,
        ElementOutsideWedge = 11,
        ProbeKindNotAllowed = 13,
        SweepBeyondConcaveLimit = 15,
        FocalPointAboveEntry = 16,
        RangeSizesDiffer = 17,
        ApertureLargerThanRange = 18,
        EmptyElementRange = 19,
        WedgeHeightsInconsistent = 20,
        SweepSignAgainstOrientation = 21,
        FocusingNotForScanType = 22,
        WedgeRequired = 23,
        ScanTypeNotSupported = 24,
        ComputationThrew = 25,
        ProbeCannotBePlaced = 26,
        BeyondCriticalAngle = 27,
        PipeBeyondCriticalAngle = 28,
        CylindricalPartWithoutWedge = 29,
    };
    // What the extra of ComputationThrew holds: with Thrown the detail is
    // the integer a step threw (0 for any other exception), otherwise the
    // law concerned.
    enum Refusal : int {
        Thrown = 0,
        NonFiniteGeometry = 1,
        DelayOutOfRange = 2,
        StoredLawsMismatch = 3,
        LawCountRefused = 4,
        LawTableTooLarge = 5,
    };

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
