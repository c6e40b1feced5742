/*
 * Expands the catalogue's point rows into their class definitions.
 */
#include "config/layers/layerpointentries.h"

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_LAYER_POINT(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter
