#pragma once

// The value classes of the depth path of the data views, the DAC and DGS groups and other members
// of a scan, the cursor and layer properties, the lateral-wave polarity and the part-dependent
// parameter: one row per enumeration, X(enumeration, number of values). The table's source makes
// the family of each row, TypedLeaf<E> with its leaf EnumLeaf<E>; a row adds nothing to the family.

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"

#define QUILLON_SCAN_LAYER_CHOICES(X)                                                                                  \
    X(TwoWayChoiceH, 2)                                                                                                \
    X(TwoWayChoiceI, 2)                                                                                                \
    X(ThreeWayChoiceB, 3)                                                                                              \
    X(SixWayChoiceA, 6)                                                                                                \
    X(FiveWayChoiceC, 5)                                                                                               \
    X(ThreeWayChoiceC, 3)                                                                                              \
    X(TwoWayChoiceJ, 2)                                                                                                \
    X(FourWayChoiceE, 4)                                                                                               \
    X(TwoWayChoiceK, 2)

QUILLON_SCAN_LAYER_CHOICES(HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY)
