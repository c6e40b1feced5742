/*
 * Expands the table into definitions matching the header's extern declarations.
 */
#include "param/values/dataviewchoices.h"

#include "param/enums/enumleafmembers.h"

QUILLON_DATA_VIEW_CHOICES(HMI_PARAM_ENUM_LEAF_FAMILY)
