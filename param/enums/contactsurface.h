#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The shape of a wedge's contact face, stored in wedge files. A curved face
// sits on the part's outer or inner surface and is curved across the wedge's
// width or along its length.
enum FiveWayChoiceG : qint32 {
    FlatContactSurface = 0,
    OuterAcrossWidthContactSurface = 1,
    OuterAlongLengthContactSurface = 2,
    InnerAcrossWidthContactSurface = 3,
    InnerAlongLengthContactSurface = 4,
};
