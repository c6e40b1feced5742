/*
 * Lists the weld's member classes as rows that a caller's macro X turns into declarations or
 * definitions. The two aliases pick the parents: the type sits on a computed leaf, the direction
 * on a plain enumeration parameter with a default of its own.
 */
#pragma once

// The member classes of the weld structures, one row each:
// X(Name, Parent, members). The weld base's header declares them inside its
// class.

#include "param/catalogue/catalogueclass.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/computedleaf.h"
#include "param/values/enumleaffamilies.h"

using WeldTypeParent = hmi::param::ComputedLeaf<SevenWayChoiceD>;
using WeldDirectionParent = hmi::param::EnumParam<ThreeWayChoiceJ>;

// The flag names are written unqualified and resolved only where the list is expanded, so
// EditableInModeOne and EditableWithAcquisitionData must be visible there. Both rows carry the
// same pair of flags.
#define QUILLON_QUAD_GROUP_ENTRIES(X)                                                                                  \
    X(WeldType, WeldTypeParent,                                                                                        \
      QUILLON_LABEL("Weld type") QUILLON_SECOND_LABEL("Type of weld")                                                  \
          QUILLON_DESCRIPTION("Shape of the weld's bevels") QUILLON_GROUP_LABEL("Weld")                                \
              QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData))                                          \
    X(WeldDirection, WeldDirectionParent,                                                                              \
      QUILLON_LABEL("Direction") QUILLON_SECOND_LABEL("Weld direction")                                                \
          QUILLON_DESCRIPTION("Direction of the weld on the part") QUILLON_DEFAULT(2)                                  \
              QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData))
