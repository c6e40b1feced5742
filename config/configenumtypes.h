#pragma once

// The enumeration value types of the encoder, scan-type and per-beam schema.

#include "param/enums/enumleaf.h" // the value counts are declared with the types
#include "param/enums/enumtypemacros.h"

// In registration order: X(type name, label count).
#define QUILLON_CONFIG_ENUM_TYPES(X) \
    X(FourWayChoiceH, 4) \
    X(ThreeWayChoiceG, 3) \
    X(TwoWayChoiceW, 2) \
    X(ThreeWayChoiceD, 3) \
    X(RegisteredTypeC, 13) \
    X(FourWayChoiceB, 4) \
    X(FourWayChoiceA, 4) \
    X(TwoWayChoiceB, 2) \
    X(RegisteredTypeA, 4) \
    X(RegisteredTypeB, 5) \
    X(RegisteredTypeD, 3) \
    X(TwoWayChoiceC, 2) \
    X(RegisteredTypeE, 4) \
    X(TwoWayChoiceA, 2) \
    X(SevenWayChoiceA, 7)

QUILLON_CONFIG_ENUM_TYPES(QUILLON_DECLARE_ENUM_TYPE)
QUILLON_CONFIG_ENUM_TYPES(QUILLON_DECLARE_ENUM_METATYPE)
QUILLON_CONFIG_ENUM_TYPES(HMI_PARAM_ENUM_VALUE_COUNT)
