#include "param/values/preferencechoices.h"

#include "param/enums/enumleafmembers.h"

QUILLON_PREFERENCE_CHOICES(HMI_PARAM_ENUM_LEAF_FAMILY)
