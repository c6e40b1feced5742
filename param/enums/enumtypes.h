#pragma once

// The enumeration value types of the parameter core (EnumValue::isValid tells
// a labelled value).

#include "param/enums/enumtypemacros.h"
#include "param/enums/enumvaluecount.h"

// The catalogue, in registration order: X(type name, label count).
#define QUILLON_PARAM_ENUM_CATALOGUE(X)                                                                                \
    X(ThreeWayChoiceA, 3)                                                                                              \
    X(SeventeenWayChoiceC, 17)                                                                                         \
    X(ThreeWayChoiceI, 3)                                                                                              \
    X(SevenWayChoiceB, 7)                                                                                              \
    X(TwoWayChoiceO, 2)                                                                                                \
    X(SixWayChoiceC, 6)                                                                                                \
    X(RegisteredTypeO, 4)                                                                                              \
    X(SixWayChoiceA, 6)                                                                                                \
    X(NineWayChoice, 9)                                                                                                \
    X(SixWayChoiceD, 6)                                                                                                \
    X(TwoWayChoiceN, 2)                                                                                                \
    X(ThreeWayChoiceH, 3)                                                                                              \
    X(FourWayChoiceC, 4)                                                                                               \
    X(ThreeWayChoiceE, 3)                                                                                              \
    X(TwoWayChoiceL, 2)                                                                                                \
    X(FiveWayChoiceF, 5)                                                                                               \
    X(EightWayChoiceA, 8)                                                                                              \
    X(FiveWayChoiceD, 5)                                                                                               \
    X(FiveWayChoiceE, 5)                                                                                               \
    X(ThreeWayChoiceO, 3)                                                                                              \
    X(TwoWayChoiceS, 2)                                                                                                \
    X(TwoWayChoiceR, 2)                                                                                                \
    X(ThreeWayChoiceN, 3)                                                                                              \
    X(ThreeWayChoiceP, 3)                                                                                              \
    X(RegisteredTypeAB, 2)                                                                                             \
    X(FiveWayChoiceG, 5)                                                                                               \
    X(TenWayChoice, 10)                                                                                                \
    X(TwoWayChoiceU, 2)                                                                                                \
    X(FourWayChoiceK, 4)                                                                                               \
    X(TwoWayChoiceV, 2)                                                                                                \
    X(ThreeWayChoiceT, 3)                                                                                              \
    X(RegisteredTypeAH, 15)                                                                                            \
    X(SevenWayChoiceC, 7)                                                                                              \
    X(ElevenWayChoice, 11)                                                                                             \
    X(RegisteredTypeM, 17)                                                                                             \
    X(FourWayChoiceE, 4)                                                                                               \
    X(RegisteredTypeI, 8)                                                                                              \
    X(FourWayChoiceF, 4)                                                                                               \
    X(TwoWayChoiceI, 2)                                                                                                \
    X(ThreeWayChoiceB, 3)                                                                                              \
    X(SixWayChoiceB, 6)                                                                                                \
    X(SeventeenWayChoiceB, 17)                                                                                         \
    X(FourWayChoiceG, 4)                                                                                               \
    X(RegisteredTypeG, 5)                                                                                              \
    X(TwoWayChoiceX, 2)                                                                                                \
    X(TwoWayChoiceJ, 2)                                                                                                \
    X(FourteenWayChoiceB, 14)                                                                                          \
    X(TwoWayChoiceQ, 2)                                                                                                \
    X(TwoWayChoiceY, 2)                                                                                                \
    X(ThreeWayChoiceK, 3)                                                                                              \
    X(ThreeWayChoiceL, 3)                                                                                              \
    X(TwoWayChoiceP, 2)                                                                                                \
    X(ThirteenWayChoice, 13)                                                                                           \
    X(FourWayChoiceJ, 4)                                                                                               \
    X(RegisteredTypeZ, 3)                                                                                              \
    X(ThreeWayChoiceM, 3)                                                                                              \
    X(RegisteredTypeAF, 3)                                                                                             \
    X(SeventeenWayChoiceA, 17)                                                                                         \
    X(FiveWayChoiceC, 5)                                                                                               \
    X(FourteenWayChoiceA, 14)                                                                                          \
    X(SevenWayChoiceD, 7)                                                                                              \
    X(ThreeWayChoiceJ, 3)                                                                                              \
    X(FourWayChoiceI, 4)                                                                                               \
    X(ThreeWayChoiceR, 3)                                                                                              \
    X(ThreeWayChoiceS, 3)                                                                                              \
    X(TwoWayChoiceT, 2)                                                                                                \
    X(RegisteredTypeF, 3)                                                                                              \
    X(TwoWayChoiceF, 2)                                                                                                \
    X(TwoWayChoiceH, 2)                                                                                                \
    X(FiveWayChoiceA, 5)                                                                                               \
    X(FourWayChoiceD, 4)                                                                                               \
    X(TwoWayChoiceE, 2)                                                                                                \
    X(TwoWayChoiceG, 2)                                                                                                \
    X(TwoWayChoiceD, 2)                                                                                                \
    X(TwelveWayChoice, 12)                                                                                             \
    X(FiveWayChoiceB, 5)                                                                                               \
    X(ThreeWayChoiceF, 3)                                                                                              \
    X(TwoWayChoiceM, 2)                                                                                                \
    X(RegisteredTypeV, 2)                                                                                              \
    X(TwoWayChoiceK, 2)                                                                                                \
    X(ThreeWayChoiceC, 3)

// Further types of the parameter core (tree inspector, value classes, device
// records and hardware entries), registered after the catalogue.
#define QUILLON_PARAM_FURTHER_ENUM_TYPES(X)                                                                            \
    X(RegisteredTypeAM, 9)                                                                                             \
    X(RegisteredTypeU, 6)                                                                                              \
    X(ThreeWayChoiceQ, 3)                                                                                              \
    X(EightWayChoiceB, 8)

QUILLON_PARAM_ENUM_CATALOGUE(QUILLON_DECLARE_ENUM_TYPE)
QUILLON_PARAM_FURTHER_ENUM_TYPES(QUILLON_DECLARE_ENUM_TYPE)

QUILLON_PARAM_ENUM_CATALOGUE(QUILLON_DECLARE_ENUM_METATYPE)
QUILLON_PARAM_FURTHER_ENUM_TYPES(QUILLON_DECLARE_ENUM_METATYPE)

QUILLON_PARAM_ENUM_CATALOGUE(HMI_PARAM_ENUM_VALUE_COUNT)
QUILLON_PARAM_FURTHER_ENUM_TYPES(HMI_PARAM_ENUM_VALUE_COUNT)
