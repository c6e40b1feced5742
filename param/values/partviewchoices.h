#pragma once

// The value classes of the auxiliary view structure, the state of a configuration, the part
// section, a preferences group, scan leaves, the value transforms of views and a computed member of
// a scan: one row per enumeration, X(enumeration, number of values). The table's source makes the
// family of each row, TypedLeaf<E> with its leaf EnumLeaf<E>; a row adds nothing to the family.

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"
#include "param/enums/schemaenumtypes.h"

#define QUILLON_PART_VIEW_CHOICES(X)                                                                                   \
    X(TenWayChoice, 10)                                                                                                \
    X(ThreeWayChoiceD, 3)                                                                                              \
    X(TwoWayChoiceL, 2)                                                                                                \
    X(ThreeWayChoiceE, 3)                                                                                              \
    X(ThreeWayChoiceF, 3)                                                                                              \
    X(TwoWayChoiceM, 2)                                                                                                \
    X(ThreeWayChoiceG, 3)                                                                                              \
    X(SeventeenWayChoiceB, 17)                                                                                         \
    X(ThreeWayChoiceH, 3)

QUILLON_PART_VIEW_CHOICES(HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY)
