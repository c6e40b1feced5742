#pragma once

// The value classes of the options of the 2D data views: one row per enumeration, X(enumeration,
// number of values). The table's source makes the family of each row, TypedLeaf<E> with its leaf
// EnumLeaf<E>; a row adds nothing to the family.

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"

#define QUILLON_DATA_VIEW_CHOICES(X)                                                                                   \
    X(FourWayChoiceD, 4)                                                                                               \
    X(TwoWayChoiceD, 2)                                                                                                \
    X(TwoWayChoiceE, 2)                                                                                                \
    X(TwoWayChoiceF, 2)                                                                                                \
    X(FiveWayChoiceA, 5)                                                                                               \
    X(TwoWayChoiceG, 2)                                                                                                \
    X(ThreeWayChoiceA, 3)                                                                                              \
    X(FiveWayChoiceB, 5)                                                                                               \
    X(TwelveWayChoice, 12)

QUILLON_DATA_VIEW_CHOICES(HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY)
