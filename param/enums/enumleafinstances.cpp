#include "param/enums/enumleafinstances.h"

#include "param/enums/enumleafmembers.h"

// The P rows' family is made with their value classes.
#define QUILLON_MADE_WITH_ITS_VALUE_CLASS(Name, count)

QUILLON_ENUM_LEAF_INSTANCES(HMI_PARAM_ENUM_LEAF_FAMILY, QUILLON_MADE_WITH_ITS_VALUE_CLASS)

#undef QUILLON_MADE_WITH_ITS_VALUE_CLASS
