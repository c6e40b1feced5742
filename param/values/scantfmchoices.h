#pragma once

// The value classes of the scan side: the scan configuration and the structures built on it, the
// TFM settings and the focal-law source of the inspection section: one row per enumeration,
// X(enumeration, number of values). The table's source makes the family of each row, TypedLeaf<E>
// with its leaf EnumLeaf<E>; a row adds nothing to the family.

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"

#define QUILLON_SCAN_TFM_CHOICES(X)                                                                                    \
    X(NineWayChoice, 9)                                                                                                \
    X(SixWayChoiceB, 6)                                                                                                \
    X(ThreeWayChoiceI, 3)                                                                                              \
    X(FourWayChoiceF, 4)                                                                                               \
    X(SeventeenWayChoiceC, 17)                                                                                         \
    X(SixWayChoiceC, 6)                                                                                                \
    X(TwoWayChoiceN, 2)                                                                                                \
    X(FourWayChoiceG, 4)                                                                                               \
    X(SevenWayChoiceB, 7)

QUILLON_SCAN_TFM_CHOICES(HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY)
