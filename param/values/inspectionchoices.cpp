/*
 * Applies the family macro to each row of the choice table.
 */
#include "param/values/inspectionchoices.h"

#include "param/enums/enumleafmembers.h"

QUILLON_INSPECTION_CHOICES(HMI_PARAM_ENUM_LEAF_FAMILY)
