#include "param/values/partviewchoices.h"

#include "param/enums/enumleafmembers.h"

QUILLON_PART_VIEW_CHOICES(HMI_PARAM_ENUM_LEAF_FAMILY)
