/*
 * Converts the record and the two starts into parameters and probe descriptions, has the laws
 * computed and appends their beam records. The first step that fails ends the call with its status
 * copied field by field, and a standard exception from the computation becomes a status as well.
 * Records are appended last, so a refused computation leaves the list as it was.
 */
#include "compute/laws/focallawraypathsolver.h"

#include "compute/laws/beamsetparams.h"
#include "compute/laws/focallawcomputation.h"
#include "compute/laws/focallawrecords.h"
#include "compute/laws/probedescription.h"
#include "compute/laws/scanbeamsetparams.h"
#include "config/scan/raypathstart.h"

#include <exception>

namespace {

RayPathStatus rayPathStatusOf(const FocalLawStatus &status)
{
    return RayPathStatus{status.code, status.index, status.value};
}

} // namespace

RayPathStatus FocalLawRayPathSolver::solve(const ScanRecord &record, const RayPathStart &transmitter,
                                           const RayPathStart &receiver, bool /*originStarts: the starts are zero*/,
                                           bool sameProbe, BeamRecords &records, bool flag)
{
    BeamSetParams params;
    const FocalLawStatus filled = scanBeamSetParams(record, transmitter, receiver, params);
    if (filled.code != FocalLawStatus::Success)
        return rayPathStatusOf(filled);
    const ProbeDescription transmit = probeDescriptionOf(transmitter.probe);
    // Equal contents are not enough for a one-sided computation, which goes by the address; hence
    // transmit is passed twice below, not this copy.
    const ProbeDescription receive = sameProbe ? transmit : probeDescriptionOf(receiver.probe);
    FocalLaws laws;
    FocalLawStatus status;
    try {
        // One side when both are the same object.
        placeProbesAndComputeLaws(status, params, transmit, sameProbe ? transmit : receive, laws, flag);
    } catch (const std::exception &) {
        // An allocation that failed: no law, and nothing thrown on.
        return RayPathStatus{RayPathStatus::ComputationThrew, 0, RayPathStatus::Thrown};
    }
    if (status.code != FocalLawStatus::Success)
        return rayPathStatusOf(status);
    records += beamRecordsOf(laws);
    return RayPathStatus{};
}
