#pragma once

#include "compute/laws/focallaw.h" // FocalLaws
#include "compute/laws/focallawstatus.h"

struct BeamSetParams;
struct ProbeDescription;
struct ProbePlacement;

// The entries of the focal-law computation of a scan.

// Runs one calculator over the placed probes, one side when both are the
// same object. Throws the FocalLawStatus of a refused set-up, and the
// integer code of a law side without active element.
FocalLawStatus computeFocalLaws(const BeamSetParams &params, const ProbePlacement &transmitPlacement,
                                const ProbePlacement &receivePlacement, FocalLaws &laws, bool allowKind1Probes);

// Places the receiving probe, then the transmitting one in its frame unless
// both are the same object (one side), computes the laws into the table and
// returns the status, which it also stores. It throws neither a status nor
// a code: a refused set-up and a probe that cannot be placed come back as
// their status, an integer code thrown on the way as status 25 with the
// code as its index (refusal Thrown). Other exceptions (an allocation that fails) pass
// through.
FocalLawStatus placeProbesAndComputeLaws(FocalLawStatus &status, const BeamSetParams &params,
                                         const ProbeDescription &transmit, const ProbeDescription &receive,
                                         FocalLaws &laws, bool allowKind1Probes);
