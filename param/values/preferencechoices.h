#pragma once

// The value classes of the user's preferences, the palette and the language of the interface among
// them: one row per enumeration, X(enumeration, number of values). The table's source makes the
// family of each row, TypedLeaf<E> with its leaf EnumLeaf<E>; a row adds nothing to the family.

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"

#define QUILLON_PREFERENCE_CHOICES(X)                                                                                  \
    X(ThreeWayChoiceK, 3)                                                                                              \
    X(ThreeWayChoiceL, 3)                                                                                              \
    X(FourWayChoiceJ, 4)                                                                                               \
    X(ThirteenWayChoice, 13)                                                                                           \
    X(TwoWayChoiceP, 2)                                                                                                \
    X(ThreeWayChoiceM, 3)                                                                                              \
    X(FourteenWayChoiceB, 14)                                                                                          \
    X(TwoWayChoiceQ, 2)

QUILLON_PREFERENCE_CHOICES(HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY)
