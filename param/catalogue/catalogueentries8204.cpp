#include "param/catalogue/catalogueentries8204.h"

namespace catalogue8204 {
const char *const kThresholdPrefix = "threshold ";
} // namespace catalogue8204

QUILLON_CATALOGUE_GLOBAL_ENTRIES_8204(QUILLON_CATALOGUE_CLASS_DEFINITION)

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_8204(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter
