#pragma once

// The enumeration value types of the ray-path and TFM computations.

#include "param/enums/enumtypemacros.h"
#include "param/enums/enumvaluecount.h" // the value counts are declared with the types

// X(type name, label count).
#define QUILLON_COMPUTE_ENUM_TYPES(X) X(RegisteredTypeAL, 30)

QUILLON_COMPUTE_ENUM_TYPES(QUILLON_DECLARE_ENUM_TYPE)
QUILLON_COMPUTE_ENUM_TYPES(QUILLON_DECLARE_ENUM_METATYPE)
QUILLON_COMPUTE_ENUM_TYPES(HMI_PARAM_ENUM_VALUE_COUNT)
