/*
 * Runs the header's table through the leaf-family macro, row by row.
 */
#include "param/values/scantypechoices.h"

#include "param/enums/enumleafmembers.h"

QUILLON_SCAN_TYPE_CHOICES(HMI_PARAM_ENUM_LEAF_FAMILY)
