#pragma once

// The enumeration value types of the document model.

#include "param/enums/enumleaf.h" // the value counts are declared with the types
#include "param/enums/enumtypemacros.h"

// X(type name, label count).
#define QUILLON_DOCUMENT_ENUM_TYPES(X) X(FourWayChoiceM, 5)

QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_DECLARE_ENUM_TYPE)
QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_DECLARE_ENUM_METATYPE)

// The fifth label names no value of the leaf; only the registry shows it.
HMI_PARAM_ENUM_VALUE_COUNT(FourWayChoiceM, 4)
