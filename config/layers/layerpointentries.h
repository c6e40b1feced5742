#pragma once

// The catalogue rows of the points that a box cursor's layer holds as
// members, X(Name, Parent, members): the box point and the three peak
// points. They stand here, with the point classes they derive from.

#include "config/layers/boundedcursorparams.h" // the peak points' base
#include "config/layers/cursormeasurements.h"  // the box point's base
#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueentryclass.h"

#define QUILLON_CATALOGUE_ENTRIES_LAYER_POINT(X)                                                                       \
    X(EntryC008, CursorMeasurements, QUILLON_INTEGERS_1(2))                                                            \
    X(EntryC011, BoundedCursorParams, )                                                                                \
    X(EntryC012, BoundedCursorParams, )                                                                                \
    X(EntryC013, BoundedCursorParams, )

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_LAYER_POINT(QUILLON_CATALOGUE_CLASS)
} // namespace Parameter
