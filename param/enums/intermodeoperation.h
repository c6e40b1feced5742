#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// How an FMC scan combines its modes: with the intermode threshold, or
// without one, which sets the threshold to 0 and remembers the value it had.
// Files rely on the numbers.
enum TwoWayChoiceO : qint32 {
    ThresholdedIntermodeOperation = 0,
    UnthresholdedIntermodeOperation = 1,
};
