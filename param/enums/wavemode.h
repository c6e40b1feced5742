#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The wave mode of a wedge and of a scan: which of the part's sound
// velocities the beam travels at. Files rely on the numbers.
enum TwoWayChoiceX : qint32 {
    LongitudinalWaveMode = 0,
    ShearWaveMode = 1,
};
