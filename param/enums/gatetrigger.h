#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// What a gate cursor reads and what triggers the gates synchronised on it,
// its layer's "triggeredBy": the peak in the gate or the first crossing of
// its level. Files rely on the numbers.
enum TwoWayChoiceK : qint32 {
    PeakTrigger = 0,
    // The interface gate's trigger.
    CrossingTrigger = 1,
};
