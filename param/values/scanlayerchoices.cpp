/*
 * Expands the header's table once, applying the leaf-family macro to every row.
 */
#include "param/values/scanlayerchoices.h"

#include "param/enums/enumleafmembers.h"

QUILLON_SCAN_LAYER_CHOICES(HMI_PARAM_ENUM_LEAF_FAMILY)
