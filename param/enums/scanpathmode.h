#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// How a scan measures its sound paths (its member choiceSettingB): the half
// path, one way, or the full path there and back, each in length or as a
// time. Files rely on the numbers. Further members of the scan share the
// type without giving its values this meaning.
enum FourWayChoiceF : qint32 {
    HalfPathLength = 0,
    FullPathLength = 1,
    HalfPathTime = 2,
    FullPathTime = 3,
};
