#pragma once

#include "compute/laws/focallaw.h"  // FocalLaws
#include "config/scan/beamrecord.h" // BeamRecords

// The beam records a scan keeps of its laws: each law becomes one record,
// word for word, side by side and element by element, and back.
BeamRecord beamRecordOf(const FocalLaw &law);
BeamRecords beamRecordsOf(const FocalLaws &laws);
// The laws a scan's beam records were made of: the same copy back.
FocalLaw focalLawOf(const BeamRecord &record);
FocalLaws focalLawsOf(const BeamRecords &records);
