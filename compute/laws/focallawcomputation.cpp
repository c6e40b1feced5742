/*
 * Runs the law computation for probes already placed, or places them first and turns a thrown
 * status or code into a returned one. Placement has to come first because the calculator takes
 * placements, not descriptions. Its constructor makes the checks and run() fills the borrowed
 * table, so laws holds the result once a call returns success.
 */
#include "compute/laws/focallawcomputation.h"

#include "compute/laws/focallawcalculator.h"
#include "compute/laws/probeplacement.h"

FocalLawStatus computeFocalLaws(const BeamSetParams &params, const ProbePlacement &transmitPlacement,
                                const ProbePlacement &receivePlacement, FocalLaws &laws, bool allowKind1Probes)
{
    FocalLawCalculator calculator(params, transmitPlacement, receivePlacement, laws, allowKind1Probes);
    return calculator.run();
}

FocalLawStatus placeProbesAndComputeLaws(FocalLawStatus &status, const BeamSetParams &params,
                                         const ProbeDescription &transmit, const ProbeDescription &receive,
                                         FocalLaws &laws, bool allowKind1Probes)
{
    try {
        ProbePlacement receivePlacement;
        placeProbeDefault(receivePlacement, receive, nullptr, true);
        // Compares addresses, not contents: two equal descriptions held apart are placed and
        // computed as two sides.
        if (&transmit == &receive) {
            status = computeFocalLaws(params, receivePlacement, receivePlacement, laws, allowKind1Probes);
        } else {
            ProbePlacement transmitPlacement;
            placeProbeDefault(transmitPlacement, transmit, &receive, true);
            status = computeFocalLaws(params, transmitPlacement, receivePlacement, laws, allowKind1Probes);
        }
    } catch (const FocalLawStatus &thrown) {
        status = thrown;
    } catch (qint32 code) {
        status = FocalLawStatus{FocalLawStatus::ComputationThrew, code, FocalLawStatus::Thrown};
    }
    return status;
}
