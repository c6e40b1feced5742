#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The acquisition frequency of a scan, "acquisitionFreqSelect": the fastest
// sampling rate of the instrument, each further value half the one before.
// Files rely on the numbers.
enum SixWayChoiceA : qint32 {
    FastestSamplingRate = 0,
    HalfSamplingRate = 1,
    QuarterSamplingRate = 2,
    EighthSamplingRate = 3,
    SixteenthSamplingRate = 4,
    ThirtySecondSamplingRate = 5,
};
