/*
 * Applies the leaf-family macro to each enumeration listed in the header's table.
 */
#include "param/values/scantfmchoices.h"

#include "param/enums/enumleafmembers.h"

QUILLON_SCAN_TFM_CHOICES(HMI_PARAM_ENUM_LEAF_FAMILY)
