#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The range of the amplitude scale, the preference that scales the stored
// amplitudes by its factor. Files rely on the numbers.
enum ThreeWayChoiceM : qint32 {
    NormalAmplitudeRange = 0,
    DoubleAmplitudeRange = 1,
    WideAmplitudeRange = 2,
};
