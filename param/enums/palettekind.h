#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// What the palette of a data view colours: the amplitude of the samples or
// the depth of their peaks (the option "depthAmplitude"). Files rely on the
// numbers.
enum TwoWayChoiceF : qint32 {
    AmplitudePaletteKind = 0,
    DepthPaletteKind = 1,
};
