/*
 * Decides whether an FMC scan's paths can be modelled and finds the centre of an aperture. The
 * workspace has to be filled from a probe record first, since the profile checks and the averaging
 * read only what it holds. The first test that fails sets the code, so the order of the tests
 * decides which refusal is reported.
 */
#include "config/fmc/reconstructionstatus.h"

#include "config/fmc/fmcproberecord.h"
#include "config/scan/scanrecord.h"

#include <cmath>

void solveRayPathWithWorkspace(FmcRayPathWorkspace &workspace, const FmcProbeRecord &record)
{
    workspace.profile = &record.profile;
    workspace.elements = record.elements;
}

bool profileTestFails(const FmcRayPathWorkspace &workspace)
{
    return workspace.profile && workspace.profile->curved;
}

std::array<double, 3> aperturePoint(const FmcRayPathWorkspace &workspace, const QVector<BeamElementEntry> &entries)
{
    std::array<double, 3> point{0.0, 0.0, 0.0};
    const QVector<double> &centres = workspace.elements.centres;
    int used = 0;
    // Centres are packed as x, y, z, so entry 2 reads indexes 6 to 8. An entry beyond the list is
    // left out of both the sum and the divisor: used x values 1 and 3 give 2.
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries.at(i).isUsed() || 3 * i + 2 >= centres.size())
            continue;
        for (int axis = 0; axis < 3; ++axis)
            point[std::size_t(axis)] += centres.at(3 * i + axis);
        ++used;
    }
    if (used > 0) {
        for (double &coordinate : point)
            coordinate /= used;
    }
    return point;
}

ReconstructionStatus checkFmcFeasibility(const ScanRecord &record, const FmcRayPathWorkspace &workspace)
{
    // Ranges include both ends: 0 to 63 counts 64, and 5 to 4 counts 0, hence empty. Widening
    // before the addition keeps the count in 64 bits.
    const qint64 transmitting = qint64(record.lastElementTx) + 1 - record.firstElementTx;
    const qint64 receiving = qint64(record.lastElementRx) + 1 - record.firstElementRx;
    ReconstructionStatus status;
    if (transmitting <= 0 || receiving <= 0)
        status.code = ReconstructionStatus::ApertureEmpty;
    else if (transmitting != receiving)
        status.code = ReconstructionStatus::ApertureSizesDiffer;
    else if (transmitting > kFmcLargestAperture)
        status.code = ReconstructionStatus::ApertureTooLarge;
    else
        status = checkProfileFeasibility(workspace);
    return status;
}

ReconstructionStatus checkProfileFeasibility(const FmcRayPathWorkspace &workspace)
{
    ReconstructionStatus status;
    const FmcProfileRecord *profile = workspace.profile;
    if (!profile)
        return status;
    // This comes before the flat case, so a flat point profile with a count of 2 is still refused.
    // The contour test must precede profileTestFails(), which holds for every curved profile: p
    // 30.000, q 30.005 and r 60 give ContouredThickWall, while r 50 gives UnsuitableProfile.
    if (profile->kind == FmcProfileRecord::pointProfile && profile->count > 1)
        status.code = ReconstructionStatus::PointProfileOfSegments;
    else if (!profile->curved)
        status.code = ReconstructionStatus::Succeeded;
    else if (std::abs(profile->p - profile->q) < kFmcContourTolerance && profile->r > kFmcContouredWallLimit)
        status.code = ReconstructionStatus::ContouredThickWall;
    else if (profileTestFails(workspace))
        status.code = ReconstructionStatus::UnsuitableProfile;
    return status;
}
