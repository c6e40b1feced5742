#pragma once

// The enumeration leaves of the configuration's settings, the preferences'
// palette, language and unit system, the hardware entries and device
// records, the 3D view options, the document model and the kind of a scan:
// one row per enumeration, X(enumeration, number of values). The table's source makes the family of
// each X row, EnumLeaf<E> with its value class TypedLeaf<E>; the value
// classes of the P rows, the preferences' language and palette, are rows of
// the preferences table (preferencechoices.h), whose source makes theirs.

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"
#include "param/enums/schemaenumtypes.h"

#define QUILLON_ENUM_LEAF_INSTANCES(X, P)                                                                              \
    P(FourteenWayChoiceB, 14)                                                                                          \
    P(TwoWayChoiceQ, 2)                                                                                                \
    X(EightWayChoiceA, 8)                                                                                              \
    X(TwoWayChoiceR, 2)                                                                                                \
    X(ThreeWayChoiceN, 3)                                                                                              \
    X(FiveWayChoiceD, 5)                                                                                               \
    X(ThreeWayChoiceO, 3)                                                                                              \
    X(FiveWayChoiceE, 5)                                                                                               \
    X(FiveWayChoiceF, 5)                                                                                               \
    X(TwoWayChoiceS, 2)                                                                                                \
    X(FiveWayChoiceG, 5)                                                                                               \
    X(ThreeWayChoiceP, 3)                                                                                              \
    X(EightWayChoiceB, 8)                                                                                              \
    X(ThreeWayChoiceQ, 3)                                                                                              \
    X(ThreeWayChoiceR, 3)                                                                                              \
    X(ThreeWayChoiceS, 3)                                                                                              \
    X(TwoWayChoiceT, 2)                                                                                                \
    X(ThreeWayChoiceT, 3)                                                                                              \
    X(FourWayChoiceK, 4)                                                                                               \
    X(TwoWayChoiceU, 2)                                                                                                \
    X(TwoWayChoiceV, 2)                                                                                                \
    X(TwoWayChoiceW, 2)                                                                                                \
    X(EightWayChoiceC, 8)                                                                                              \
    X(FourWayChoiceL, 4)                                                                                               \
    X(FiveWayChoiceH, 5)                                                                                               \
    X(ThreeWayChoiceU, 3)                                                                                              \
    X(TwoWayChoiceX, 2)                                                                                                \
    X(TwoWayChoiceY, 2)                                                                                                \
    X(FourWayChoiceM, 4)                                                                                               \
    X(SixWayChoiceD, 6)                                                                                                \
    X(RegisteredTypeU, 6)

QUILLON_ENUM_LEAF_INSTANCES(HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY, HMI_PARAM_EXTERN_ENUM_LEAF_FAMILY)
