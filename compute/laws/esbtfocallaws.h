#pragma once

#include "compute/laws/focallaw.h"  // FocalLaws
#include "config/scan/beamrecord.h" // BeamRecords

class EsbtLawSet;
class LawComputationContext;
struct PlacedProbePair;

// The laws of an ESBT file on the pair's probes, one per law in file order:
// each side's used elements at their element's position, both sides entering
// the part at the law's entry point, the receiving side at the law's
// refracted angle, each side's reference point the centre of its used
// elements. Throws HException code 1 naming the law when a used element lies
// beyond its probe or a side uses none.
FocalLaws esbtFocalLaws(const EsbtLawSet &laws, const PlacedProbePair &pair);

// The beam records of the laws on the scan's probes: what the computations
// install as the ESBT beam maker of the scans (installComputations()).
// Throws HException when a probe cannot be placed, and as esbtFocalLaws does.
BeamRecords makeEsbtBeamRecords(const EsbtLawSet &laws, const LawComputationContext &context);
