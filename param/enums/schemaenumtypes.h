#pragma once

// The enumeration value types of the configuration schema (encoders, scan
// types and per-beam values), the document model and the view structures.
// They live beside the parameter core's own types because the leaf instances
// and the catalogue over them are part of the parameter tree.

#include "param/enums/enumtypemacros.h"
#include "param/enums/enumvaluecount.h"

// The encoder, scan-type and per-beam schema, in registration order:
// X(type name, label count).
#define QUILLON_SCHEMA_ENUM_TYPES(X)                                                                                   \
    X(FourWayChoiceH, 4)                                                                                               \
    X(ThreeWayChoiceG, 3)                                                                                              \
    X(TwoWayChoiceW, 2)                                                                                                \
    X(ThreeWayChoiceD, 3)                                                                                              \
    X(RegisteredTypeC, 13)                                                                                             \
    X(FourWayChoiceB, 4)                                                                                               \
    X(FourWayChoiceA, 4)                                                                                               \
    X(TwoWayChoiceB, 2)                                                                                                \
    X(RegisteredTypeA, 4)                                                                                              \
    X(RegisteredTypeB, 5)                                                                                              \
    X(RegisteredTypeD, 3)                                                                                              \
    X(TwoWayChoiceC, 2)                                                                                                \
    X(RegisteredTypeE, 4)                                                                                              \
    X(TwoWayChoiceA, 2)                                                                                                \
    X(SevenWayChoiceA, 7)

// The document model: X(type name, label count).
#define QUILLON_DOCUMENT_ENUM_TYPES(X) X(FourWayChoiceM, 5)

// The view structures: the 3D display mode, beam divergence display and
// orientation, the kind of view structure and the kind of a 2D data view, in
// registration order: X(type name, label count).
#define QUILLON_VIEW_ENUM_TYPES(X)                                                                                     \
    X(EightWayChoiceC, 8)                                                                                              \
    X(FiveWayChoiceH, 5)                                                                                               \
    X(FourWayChoiceL, 4)                                                                                               \
    X(ThreeWayChoiceU, 3)                                                                                              \
    X(ThirtyFourWayChoice, 34)

QUILLON_SCHEMA_ENUM_TYPES(QUILLON_DECLARE_ENUM_TYPE)
QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_DECLARE_ENUM_TYPE)
QUILLON_VIEW_ENUM_TYPES(QUILLON_DECLARE_ENUM_TYPE)

QUILLON_SCHEMA_ENUM_TYPES(QUILLON_DECLARE_ENUM_METATYPE)
QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_DECLARE_ENUM_METATYPE)
QUILLON_VIEW_ENUM_TYPES(QUILLON_DECLARE_ENUM_METATYPE)

QUILLON_SCHEMA_ENUM_TYPES(HMI_PARAM_ENUM_VALUE_COUNT)
QUILLON_VIEW_ENUM_TYPES(HMI_PARAM_ENUM_VALUE_COUNT)
// The fifth label names no value of the leaf; only the registry shows it.
HMI_PARAM_ENUM_VALUE_COUNT(FourWayChoiceM, 4)
