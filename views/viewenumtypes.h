#pragma once

// The enumeration value types of the view module: the 3D display mode, beam
// divergence display and orientation, the kind of view structure and the
// kind of a 2D data view.

#include "param/enums/enumleaf.h" // the value counts are declared with the types
#include "param/enums/enumtypemacros.h"

// In registration order: X(type name, label count).
#define QUILLON_VIEW_ENUM_TYPES(X) \
    X(EightWayChoiceC, 8) \
    X(FiveWayChoiceH, 5) \
    X(FourWayChoiceL, 4) \
    X(ThreeWayChoiceU, 3) \
    X(ThirtyFourWayChoice, 34)

QUILLON_VIEW_ENUM_TYPES(QUILLON_DECLARE_ENUM_TYPE)
QUILLON_VIEW_ENUM_TYPES(QUILLON_DECLARE_ENUM_METATYPE)
QUILLON_VIEW_ENUM_TYPES(HMI_PARAM_ENUM_VALUE_COUNT)
