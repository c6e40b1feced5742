#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The contact of a scan's first probe with the part (the scan contact
// sub-group's "type"): it mirrors the type of that probe's first wedge.
// Files rely on the numbers. The gate modes of the extended scan share the
// type without giving its values this meaning.
enum ThreeWayChoiceR : qint32 {
    FlatPartWedgeContact = 0,
    CurvedPartWedgeContact = 1,
    // The wedge of the third class; its second length is the one that
    // counts.
    ThirdWedgeClassContact = 2,
};
