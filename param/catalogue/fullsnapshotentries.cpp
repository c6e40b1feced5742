/*
 * Expands the row list again, now with the macro for definitions.
 */
#include "param/catalogue/fullsnapshotentries.h"

namespace Parameter {
QUILLON_FULL_SNAPSHOT_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter
