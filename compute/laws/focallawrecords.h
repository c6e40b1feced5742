#pragma once

#include "compute/laws/focallaw.h"  // FocalLaws
#include "config/scan/beamrecord.h" // BeamRecords

// The beam records a scan keeps of its laws: each law becomes one record,
// word for word, side by side and element by element.
BeamRecord beamRecordOf(const FocalLaw &law);
BeamRecords beamRecordsOf(const FocalLaws &laws);
