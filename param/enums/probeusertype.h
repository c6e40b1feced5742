#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The user type of a probe: the structure of its elements, chosen when a
// probe is loaded from the probe database or in the parameter inspector.
// Files rely on the numbers.
enum FiveWayChoiceE : qint32 {
    // A linear array.
    PhasedArrayUserType = 0,
    // A two-dimensional array, the structure of its own probe variant: never
    // chosen as a user type.
    TwoRowPhasedArrayUserType = 1,
    ConventionalSecondModeUserType = 2,
    ConventionalUserType = 3,
    DualElementUserType = 4,
};
