/*
 * Expands the row list again, now with the macro for definitions.
 */
#include "param/catalogue/fmcscanentries.h"

namespace Parameter {
QUILLON_FMC_SCAN_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter
