#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The orientation of the 3D view (its "viewOrientation" option): the side
// the part is seen from, or the free orientation the user turned it to.
// Layouts and files rely on the numbers.
enum FourWayChoiceL : qint32 {
    TopViewOrientation = 0,
    SideViewOrientation = 1,
    EndViewOrientation = 2,
    FreeViewOrientation = 3,
};
