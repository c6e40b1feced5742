#pragma once

#include "compute/laws/beamsetparams.h"  // filled in place
#include "compute/laws/focallawstatus.h" // returned by value

struct RayPathStart;
struct ScanRecord;

// The beam-set parameters of a scan from what its beam record table hands
// the ray-path computation: the scan's record and the two sides' starts.
// The scan's kind is the scan type and its focalisation the focusing mode;
// part velocities stay in mm/µs. ProbeCannotBePlaced when the record
// cannot make a computation: a kind without a type, a negative element
// index, or a sample count beyond an int.
FocalLawStatus scanBeamSetParams(const ScanRecord &record, const RayPathStart &transmitter,
                                 const RayPathStart &receiver, BeamSetParams &params);

// The mask of the elements a side's probe may fire, from its states.
BeamSetParams::ElementMask elementMaskOf(const RayPathStart &start);
