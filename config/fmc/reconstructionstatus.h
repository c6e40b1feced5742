#pragma once

#include "config/scan/beamrecord.h" // element entries

#include "param/values/raypathworkspace.h" // held by value

#include <QtGlobal>

#include <array>

struct FmcProbeRecord;
struct FmcProfileRecord;
struct ScanRecord;

// How the last computation of an FMC scan's beam records ended: the code,
// then two integers that a caught status brings with it (0 otherwise).
struct ReconstructionStatus
{
    enum Code : qint32 {
        Succeeded = 0,
        Failed = 1,
        PointProfileOfSegments = 6,
        ApertureTooLarge = 9,
        UnsuitableProfile = 11,
        ApertureSizesDiffer = 17,
        ApertureEmpty = 19,
        ContouredThickWall = 20,
        ComputationFailed = 25,
        ScanRecordUnavailable = 26,
    };

    qint32 code = Succeeded;
    qint32 detail = 0;
    qint32 extra = 0;

    bool operator==(const ReconstructionStatus &other) const
    {
        return code == other.code && detail == other.detail && extra == other.extra;
    }
    bool operator!=(const ReconstructionStatus &other) const { return !(*this == other); }
};

// The largest aperture an FMC scan reconstructs from.
constexpr int kFmcLargestAperture = 1024;
// A wedge face whose radius lies this near the part's (mm) is contoured to
// it; over a wall thicker than the limit (mm) its paths are not modelled.
constexpr double kFmcContourTolerance = 0.01;
constexpr double kFmcContouredWallLimit = 50.0;

// The ray-path work record of one FMC probe: the profile of the part under
// it (not owned: the probe record's) and its elements where the record
// places them (on a wedge in the wedge's frame, else seen from the array's
// centre).
struct FmcRayPathWorkspace
{
    const FmcProfileRecord *profile = nullptr;
    hmi::param::RayPathWorkspace elements;
};

// Fills the workspace from the probe record, which must outlive it.
void solveRayPathWithWorkspace(FmcRayPathWorkspace &workspace, const FmcProbeRecord &record);
// Whether the TFM paths cannot model the profile: they cross a flat
// surface and reflect on a flat back wall, so no curved profile suits them.
bool profileTestFails(const FmcRayPathWorkspace &workspace);
// The mean of the centres of the elements the vector uses (x, y, z of the
// workspace's elements, looked up by entry index); the origin when it uses
// none.
std::array<double, 3> aperturePoint(const FmcRayPathWorkspace &workspace, const QVector<BeamElementEntry> &entries);

// The aperture checks on the record's transmit and receive ranges, then
// the profile's.
ReconstructionStatus checkFmcFeasibility(const ScanRecord &record, const FmcRayPathWorkspace &workspace);
ReconstructionStatus checkProfileFeasibility(const FmcRayPathWorkspace &workspace);
