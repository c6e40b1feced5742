#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The side of zero on which a scan's interface threshold lies (its computed
// computedChoiceA): none while the scan is not a TOFD scan and its mode
// choice is the first. Files rely on the numbers. The full-matrix wave mode
// shares the type without giving its values this meaning.
enum ThreeWayChoiceI : qint32 {
    NoThresholdSide = 0,
    ThresholdAtOrAboveZero = 1,
    ThresholdBelowZero = 2,
};
