#pragma once

// The value classes of the FMC scan, the scan kind and scan type, the groups of the encoder and
// scan-type schema and a layer property: one row per enumeration, X(enumeration, number of values).
// The table's source makes the family of each row, TypedLeaf<E> with its leaf EnumLeaf<E>; a row
// adds nothing to the family.

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"
#include "param/enums/schemaenumtypes.h"

#define QUILLON_SCAN_TYPE_CHOICES(X)                                                                                   \
    X(TwoWayChoiceO, 2)                                                                                                \
    X(SevenWayChoiceC, 7)                                                                                              \
    X(ElevenWayChoice, 11)                                                                                             \
    X(FourWayChoiceH, 4)                                                                                               \
    X(FourWayChoiceI, 4)                                                                                               \
    X(SevenWayChoiceD, 7)                                                                                              \
    X(ThreeWayChoiceJ, 3)                                                                                              \
    X(FourteenWayChoiceA, 14)

QUILLON_SCAN_TYPE_CHOICES(HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY)
