#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The palette of the interface, the preference "uiPalette", which the main
// window's background toggle switches. Files rely on the numbers.
enum TwoWayChoiceQ : qint32 {
    // White background, black drawing.
    LightInterfacePalette = 0,
    // Black background, white drawing.
    DarkInterfacePalette = 1,
};
