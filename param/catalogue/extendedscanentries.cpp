/*
 * Expands both row lists again, now with the macro for definitions.
 */
#include "param/catalogue/extendedscanentries.h"

namespace Parameter {
QUILLON_EXTENDED_SCAN_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
QUILLON_FILE_EXTRA_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter
