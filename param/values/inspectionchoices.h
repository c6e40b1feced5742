#pragma once

// The value classes of the inspection section's choices, the layer kind, the axis mode and the kind
// of a 2D view: one row per enumeration, X(enumeration, number of values). The table's source makes
// the family of each row, TypedLeaf<E> with its leaf EnumLeaf<E>; a row adds nothing to the family.

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"
#include "param/enums/schemaenumtypes.h"

#define QUILLON_INSPECTION_CHOICES(X)                                                                                  \
    X(SeventeenWayChoiceA, 17)                                                                                         \
    X(FourWayChoiceA, 4)                                                                                               \
    X(TwoWayChoiceA, 2)                                                                                                \
    X(FourWayChoiceB, 4)                                                                                               \
    X(TwoWayChoiceB, 2)                                                                                                \
    X(TwoWayChoiceC, 2)                                                                                                \
    X(FourWayChoiceC, 4)                                                                                               \
    X(SevenWayChoiceA, 7)                                                                                              \
    X(ThirtyFourWayChoice, 34)

QUILLON_INSPECTION_CHOICES(HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY)
