#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The reception aperture of a scan that reconstructs TFM images: which
// elements receive for a transmitter, as a share of the active elements.
// Files rely on the numbers.
enum SixWayChoiceC : qint32 {
    TransmitterOnlyAperture = 0,
    QuarterAperture = 1,
    HalfAperture = 2,
    ThreeQuartersAperture = 3,
    SevenEighthsAperture = 4,
    // Every active element; what a TFM scan always uses.
    AllElementsAperture = 5,
};
