#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The pulse type of a probe: the first has the shortest width and offers no
// width of its own, the second takes the width the user sets. Files rely on
// the numbers.
enum TwoWayChoiceS : qint32 {
    ShortestWidthPulseType = 0,
    SetWidthPulseType = 1,
};
