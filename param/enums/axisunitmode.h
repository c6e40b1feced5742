#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The mode of a value shown along a sound path axis ("axisUnitMode", a
// layer's scanMode): the path modes of the source scan, whose numbers it
// copies. A half path is shown doubled, as the path there and back; a time
// is the length over the sound velocity. Files rely on the numbers.
enum FourWayChoiceC : qint32 {
    HalfPathLengthAxisMode = 0,
    FullPathLengthAxisMode = 1,
    HalfPathTimeAxisMode = 2,
    FullPathTimeAxisMode = 3,
};
